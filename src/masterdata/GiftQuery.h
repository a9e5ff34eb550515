#pragma once
#include "common/QueryDialog.h"

class QComboBox;

// Finds gifts by code and name, and by stock: all, above, at or below zero.
class TFcxzp1 : public TQueryDialog {
    Q_OBJECT
public:
    explicit TFcxzp1(QWidget* owner);

    QLineEdit *Edit1, *Edit2;
    QComboBox* ComboBox1;

};

extern TFcxzp1* Fcxzp1;
