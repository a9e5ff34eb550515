#pragma once
#include "ListForm.h"

// The print form of the vendor list: name, contact, phone and address; no totals.
class TFdyghs1 : public TListForm {
    Q_OBJECT
public:
    explicit TFdyghs1(QWidget* parent = nullptr);

    report::DataText *QRD1, *QRD2, *QRD3, *QRD4;
};

extern TFdyghs1* Fdyghs1;
