#pragma once
#include "ListForm.h"

// The print forms of the debt lists (TFdyyffx1) and of the repayment lists (TFdyfkfx1):
// date, number, party, amount and handler, the amount's total (e1) under it. The party and
// amount columns (QRL3, QRL4) are the calling list's, titles and fields: "厂商"/"顾客",
// "应付款"/"付款"/….
class TDebtPrintForm : public TListForm {
    Q_OBJECT
public:
    explicit TDebtPrintForm(QWidget* parent = nullptr);

    report::DataText *QRD1, *QRD2, *QRD3, *QRD4, *QRD5;
    report::Label *QRL3, *QRL4;
    report::Label* e1;
};

class TFdyyffx1 : public TDebtPrintForm {
    Q_OBJECT
public:
    explicit TFdyyffx1(QWidget* parent = nullptr);
};

class TFdyfkfx1 : public TDebtPrintForm {
    Q_OBJECT
public:
    explicit TFdyfkfx1(QWidget* parent = nullptr);
};

extern TFdyyffx1* Fdyyffx1;
extern TFdyfkfx1* Fdyfkfx1;
