#pragma once
#include "common/ListWindow.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>

// The employee commission: per salesperson, the quantity commission (sold quantity times the
// goods' rate per unit) and the amount commission (sales amount times the goods' factor) of the
// posted sales lines, for a name filter and an optional date range. The rates are the goods'
// rates now; lines of goods no longer in the goods table earn nothing. Negative totals are red.
class TFxstj2 : public TListWindow {
    Q_OBJECT
public:
    explicit TFxstj2(QWidget* parent = nullptr);

    QLineEdit* Edit1;                 // 员工
    QCheckBox* CheckBox1;             // 日期范围
    QDateEdit *DateTimePicker1, *DateTimePicker2;
    QToolButton *BB1, *BB2, *BB3, *BB4;

    void FormShow() override;
    void BB1Click();
    void BB2Click();
    void BB3Click();
    void BB4Click();
    void DateTimePicker1CloseUp();
    void DateTimePicker2CloseUp();
};

extern TFxstj2* Fxstj2;
