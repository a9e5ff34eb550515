#pragma once
#include "common/QueryDialog.h"
#include <QComboBox>

// Finds members by card, name, phone and address, by a birthday today, tomorrow or the day
// after, by card state and by the range of card dates.
class TFcxkh1 : public TQueryDialog {
    Q_OBJECT
public:
    explicit TFcxkh1(QWidget* owner);

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
    QComboBox *ComboBox1, *ComboBox2;

    void FormShow() override;

protected:
    QStringList extraConditions() const override;
};

extern TFcxkh1* Fcxkh1;
