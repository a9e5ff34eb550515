#pragma once
#include "ListForm.h"

// The print form of the income and expense list: date, category, item, income, expense and
// handler; the income total (e1) and the expense total (e2) under their columns.
class TFdyszfx1 : public TListForm {
    Q_OBJECT
public:
    explicit TFdyszfx1(QWidget* parent = nullptr);

    report::DataText *QRD1, *QRD2, *QRD3, *QRD4, *QRD5, *QRD6;
    report::Label *e1, *e2;
};

extern TFdyszfx1* Fdyszfx1;
