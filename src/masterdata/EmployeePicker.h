#pragma once
#include "common/Picker.h"

// Chooses an employee for the calling dialog: the chosen name `xm` goes into the handler field
// the caller hands it:
//   showPicker(Fyg2, this, "tjcg", Edit2);
class TFyg2 : public TPicker {
    Q_OBJECT
public:
    explicit TFyg2(QWidget* owner);
};

extern TFyg2* Fyg2;
