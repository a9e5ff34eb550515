#pragma once
#include "ListForm.h"

// The print form of the employee commission: salesperson, quantity commission, amount
// commission and total commission, with their totals e1, e2, e3.
class TFdyxstj2 : public TListForm {
    Q_OBJECT
public:
    explicit TFdyxstj2(QWidget* parent = nullptr);

    report::DataText *QRD1, *QRD2, *QRD3, *QRD4;
    report::Label *e1, *e2, *e3;
};

extern TFdyxstj2* Fdyxstj2;
