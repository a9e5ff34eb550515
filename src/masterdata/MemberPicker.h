#pragma once
#include "common/Picker.h"

// Chooses a member for the calling dialog: the chosen card number `bm` goes into the caller's
// field named by its tag, whose own change handler then looks the member up.
//   "tjdui"  points exchange dialog   -> Edit1 (会员卡号)
//   "tjxs"   sales ticket entry screen -> hybm  (会员卡)
//   "tjysfx" customer debt dialog      -> Edit1 (会员卡号)
// The caller owns the picker and names its receiving field as above (PickerFields.h):
//   Fkh2 = new TFkh2(this); Fkh2->xzbj->setText("tjxs"); Fkh2->showModal(); Fkh2 = nullptr;
// Members marked "不可用" are listed in red and may still be chosen.
class TFkh2 : public TPicker {
    Q_OBJECT
public:
    explicit TFkh2(QWidget* owner);
};

extern TFkh2* Fkh2;
