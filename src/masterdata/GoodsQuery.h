#pragma once
#include "common/QueryDialog.h"
#include <QComboBox>
#include <QLabel>

// Finds goods by code, name and category (each a part of the text) and by their stock:
// all, above, at or below zero. The caller's tag "sp" rebuilds the goods list; "kc" (set by
// queryStock) rebuilds the stock list's rows and hands their sums to that list.
class TFcxsp1 : public TQueryDialog {
    Q_OBJECT
public:
    explicit TFcxsp1(QWidget* owner);

    QLineEdit *Edit1, *Edit2, *Edit3;
    QComboBox* ComboBox1;
    QLabel* ST1;   // the caller's tag, hidden

    // The stock list's use: its rows are queried and `shown` gets their sums.
    void queryStock(const ListQuery& stock, std::function<void(const QStringList&)> shown);
    void BitBtn1Click() override;

protected:
    QStringList extraConditions() const override;

private:
    ListQuery stock_;
    std::function<void(const QStringList&)> stockShown_;
};

extern TFcxsp1* Fcxsp1;
