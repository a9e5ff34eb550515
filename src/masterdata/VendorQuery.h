#pragma once
#include "common/QueryDialog.h"

// Finds vendors by name and, when filled, by contact, phone and address.
class TFcxghs1 : public TQueryDialog {
    Q_OBJECT
public:
    explicit TFcxghs1(QWidget* owner);

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
};

extern TFcxghs1* Fcxghs1;
