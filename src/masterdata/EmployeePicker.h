#pragma once
#include "common/Picker.h"

// Chooses an employee for the calling dialog: the chosen name `xm` goes into the caller's
// handler field named by its tag.
//   "tjdui"  points exchange dialog     -> Edit3 (经办人)
//   "tjcg"   purchase receipt dialog    -> Edit2 (经办人)
//   "tjxs"   sales ticket entry screen  -> jsr   (业务员)
//   "tjrk"   other stock-in dialog      -> Edit2 (经办人)
//   "tjck"   other stock-out dialog     -> Edit2 (经办人)
//   "tjyffx" shop debt dialog           -> Edit3 (经办人)
//   "tjysfx" customer debt dialog       -> Edit3 (经办人)
//   "tjfkfx" shop repayment dialog      -> Edit5 (经办人)
//   "tjskfx" customer repayment dialog  -> Edit5 (经办人)
//   "tjszfx" income and expense dialog  -> Edit1 (经办人)
// The caller owns the picker and names its receiving field as above (PickerFields.h):
//   Fyg2 = new TFyg2(this); Fyg2->xzbj->setText("tjcg"); Fyg2->showModal(); Fyg2 = nullptr;
class TFyg2 : public TPicker {
    Q_OBJECT
public:
    explicit TFyg2(QWidget* owner);
};

extern TFyg2* Fyg2;
