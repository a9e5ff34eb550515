#pragma once
#include "common/Picker.h"

// Chooses a vendor for the calling dialog: the chosen name `mc` goes into the caller's field
// named by its tag.
//   "tjcg"   purchase receipt dialog     -> Edit1 (厂商)
//   "tjyffx" shop debt dialog            -> Edit1 (厂商)
//   "xgkc3"  quick replenishment dialog  -> ghs   (厂商)
// The caller owns the picker and names its receiving field as above (PickerFields.h):
//   Fghs2 = new TFghs2(this); Fghs2->xzbj->setText("tjcg"); Fghs2->showModal(); Fghs2 = nullptr;
class TFghs2 : public TPicker {
    Q_OBJECT
public:
    explicit TFghs2(QWidget* owner);
};

extern TFghs2* Fghs2;
