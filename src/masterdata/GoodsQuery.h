#pragma once
#include "common/QueryDialog.h"
#include <QComboBox>
#include <QLabel>

// Finds goods by code, name and category (each a part of the text) and by their stock:
// all, above, at or below zero. The caller's tag "sp" rebuilds the goods list.
class TFcxsp1 : public TQueryDialog {
    Q_OBJECT
public:
    explicit TFcxsp1(QWidget* owner);

    QLineEdit *Edit1, *Edit2, *Edit3;
    QComboBox* ComboBox1;
    QLabel* ST1;   // the caller's tag, hidden

    void BitBtn1Click() override;

protected:
    QStringList extraConditions() const override;
};

extern TFcxsp1* Fcxsp1;
