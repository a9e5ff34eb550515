#pragma once
#include "ListForm.h"

// The print form of the member list and the birthday reminder: card, name, sex, level,
// discount and phone; no totals.
class TFdykh1 : public TListForm {
    Q_OBJECT
public:
    explicit TFdykh1(QWidget* parent = nullptr);

    report::DataText *QRD1, *QRD2, *QRD3, *QRD4, *QRD5, *QRD6;
};

extern TFdykh1* Fdykh1;
