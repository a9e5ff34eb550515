#pragma once
#include "Debts.h"
#include "common/Chooser.h"
#include <QLineEdit>
#include <QPushButton>
#include <vector>

// Chooses the debt bill a repayment pays, on the side's shared bill query, and hands its
// party and number to the repayment dialog that opened the picker (chosen). Showing searches
// every bill; Enter in the last search field searches, in the others moves on; Enter in the
// grid or a double click chooses; Esc closes.
class TBillPicker : public TChooser {
    Q_OBJECT
public:
    TBillPicker(const Debts::Side& side, const QString& caption, QWidget* owner);

    void FormShow() override;
    void chaClick() override;
    void xuanClick() override;

signals:
    // The party's columns and the number of the bill chosen.
    void chosen(const QStringList& party, const QString& number);

protected:
    // The search row under the grid (labels and fields), the fields in order with the column
    // each searches, and the grid's columns.
    void searchFields(const std::vector<QWidget*>& searchRow, const std::vector<std::pair<QLineEdit*, QString>>& fields,
                      const std::vector<ui::GridColumn>& columns);

private:
    const Debts::Side& side_;
    std::vector<std::pair<QLineEdit*, QString>> fields_;
};

// 选择欠款帐单（跟厂商之间）
class TFxzyf1 : public TBillPicker {
    Q_OBJECT
public:
    explicit TFxzyf1(QWidget* owner);
    QLineEdit *Edit1, *Edit2;   // vendor, number
};

// 选择欠款帐单（跟顾客之间）
class TFxzys1 : public TBillPicker {
    Q_OBJECT
public:
    explicit TFxzys1(QWidget* owner);
    QLineEdit *Edit1, *Edit2, *Edit3;   // card, name, number
};

extern TFxzyf1* Fxzyf1;
extern TFxzys1* Fxzys1;
