#pragma once
#include "ListForm.h"

// The price list of the goods list: code, category, name, unit and selling price; no totals.
class TFdysp1 : public TListForm {
    Q_OBJECT
public:
    explicit TFdysp1(QWidget* parent = nullptr);

    report::DataText *QRD1, *QRD2, *QRD3, *QRD4, *QRD5;
};

extern TFdysp1* Fdysp1;
