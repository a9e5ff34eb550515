#pragma once
#include "ListForm.h"

// The print form of the stock list with stock prices: code, name, unit, quantity, unit cost
// and value; totals of quantity (e1) and value (e2).
class TFdykc1 : public TListForm {
    Q_OBJECT
public:
    explicit TFdykc1(QWidget* parent = nullptr);

    report::DataText *QRD1, *QRD2, *QRD3, *QRD4, *QRD5, *QRD6;
    report::Label *e1, *e2;
};

extern TFdykc1* Fdykc1;
