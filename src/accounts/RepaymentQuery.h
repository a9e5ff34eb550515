#pragma once
#include "common/QueryDialog.h"
#include <QComboBox>
#include <QLabel>

// Finds repayments by party, handler, audit mark and date range: the shop's (tag "fkfx") by
// vendor name, the customers' (tag "skfx") by card number or member name. The calling list
// writes its tag into st1.
class TFcxfkfx1 : public TQueryDialog {
    Q_OBJECT
public:
    explicit TFcxfkfx1(QWidget* owner);

    QLineEdit *Edit1, *Edit2;   // party, handler
    QComboBox* ComboBox1;       // 全部 / 未审核 / 已审核
    QLabel* st1;                // the tag, hidden

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void BitBtn1Click() override;

protected:
    QStringList extraConditions() const override;
};

extern TFcxfkfx1* Fcxfkfx1;
