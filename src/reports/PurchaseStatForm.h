#pragma once
#include "ListForm.h"

// The print form of the purchase statistics: name, unit, quantity, amount and the grouping
// (vendor or handler), whose head the statistics set when they print; totals of quantity
// (e1) and amount (e2).
class TFdycgtj1 : public TListForm {
    Q_OBJECT
public:
    explicit TFdycgtj1(QWidget* parent = nullptr);

    report::Label* QRL5;   // the grouping column's head
    report::DataText *QRD1, *QRD2, *QRD3, *QRD4, *QRD5;
    report::Label *e1, *e2;
};

extern TFdycgtj1* Fdycgtj1;
