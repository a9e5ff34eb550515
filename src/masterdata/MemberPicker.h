#pragma once
#include "common/Picker.h"

// Chooses a member for the calling dialog: the chosen card number `bm` goes into the field the
// caller hands it, whose own change handler then looks the member up:
//   showPicker(Fkh2, this, "tjxs", hybm);
// Members marked "不可用" are listed in red and may still be chosen.
class TFkh2 : public TPicker {
    Q_OBJECT
public:
    explicit TFkh2(QWidget* owner);
};

extern TFkh2* Fkh2;
