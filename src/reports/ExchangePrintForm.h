#pragma once
#include "ListForm.h"

// The exchange list's print form: date, code, gift name, unit, quantity, member card and
// name, with the quantity total e1.
class TFdydui1 : public TListForm {
    Q_OBJECT
public:
    explicit TFdydui1(QWidget* parent = nullptr);

    report::DataText *QRD1, *QRD2, *QRD3, *QRD5, *QRD6, *QRD7, *QRD8;
    report::Label* e1;
};

extern TFdydui1* Fdydui1;
