#pragma once
#include "ListForm.h"

// The print form of the four detail lists (purchases, other stock-in, other stock-out,
// sales detail): date, code, name, unit, quantity, price, amount; totals of quantity (e1)
// and amount (e2).
class TFdycgfx1 : public TListForm {
    Q_OBJECT
public:
    explicit TFdycgfx1(QWidget* parent = nullptr);

    report::DataText *QRD1, *QRD2, *QRD3, *QRD5, *QRD6, *QRD7, *QRD8;
    report::Label *e1, *e2;
};

extern TFdycgfx1* Fdycgfx1;
