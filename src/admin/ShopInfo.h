#pragma once
#include "AdminDialog.h"
#include <array>

class QLineEdit;
class QRadioButton;

// The shop's own data: name, print header, contacts, the footers of the sales document and
// the receipt, and how the checkout prints receipts. Edits the single shop row.
class TFdanwei1 : public AdminDialog {
    Q_OBJECT
public:
    explicit TFdanwei1(QWidget* parent = nullptr);

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit12;
    QRadioButton *RB1, *RB2, *RB3, *RB4, *RB5;

    void FormShow() override;
    void BitBtn1Click() override;

private:
    std::array<QLineEdit*, 12> edits_;
    std::array<QRadioButton*, 5> printModes_;
};

extern TFdanwei1* Fdanwei1;
