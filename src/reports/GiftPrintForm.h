#pragma once
#include "ListForm.h"

// The gift stock print form: code, name, unit, quantity and a fifth column, with the total
// quantity e1 in the summary. The caller heads the second and fifth columns (QRL2, QRL5):
// the gift list prints the gifts' names, stock and points, the stock list the goods' names,
// stock (QRL4) and prices.
class TFdyzp1 : public TListForm {
    Q_OBJECT
public:
    explicit TFdyzp1(QWidget* parent = nullptr);

    report::Label *QRL1, *QRL2, *QRL3, *QRL4, *QRL5;
    report::DataText *QRD1, *QRD2, *QRD3, *QRD4, *QRD5;
    report::Label* e1;
};

extern TFdyzp1* Fdyzp1;
