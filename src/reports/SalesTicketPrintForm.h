#pragma once
#include "ListForm.h"

// The print form of the sales ticket list: date, ticket number, member card and name, total
// quantity and total amount, with the totals e1 (quantity) and e2 (amount).
class TFdyxsgl1 : public TListForm {
    Q_OBJECT
public:
    explicit TFdyxsgl1(QWidget* parent = nullptr);

    report::DataText *QRD1, *QRD2, *QRD3, *QRD4, *QRD5, *QRD6;
    report::Label *e1, *e2;
};

extern TFdyxsgl1* Fdyxsgl1;
