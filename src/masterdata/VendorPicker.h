#pragma once
#include "common/Picker.h"

// Chooses a vendor for the calling dialog: the chosen name `mc` goes into the field the caller
// hands it:
//   showPicker(Fghs2, this, "tjcg", Edit1);
class TFghs2 : public TPicker {
    Q_OBJECT
public:
    explicit TFghs2(QWidget* owner);
};

extern TFghs2* Fghs2;
