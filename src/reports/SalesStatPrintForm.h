#pragma once
#include "ListForm.h"

// The print form of the sales statistics: goods, unit, quantity, amount and the group
// (member card or salesperson, headed by QRL6 and filled as the statistics print it); totals of quantity (e1) and amount (e2).
// It previews in the engine's own preview window.
class TFdyxstj1 : public TListForm {
    Q_OBJECT
public:
    explicit TFdyxstj1(QWidget* parent = nullptr);

    report::DataText *QRD2, *QRD3, *QRD4, *QRD5, *QRD6;
    report::Label* QRL6;
    report::Label *e1, *e2;
};

extern TFdyxstj1* Fdyxstj1;
