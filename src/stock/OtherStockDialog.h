#pragma once
#include "OtherStockSide.h"
#include "common/RecordDialog.h"
#include <QDateEdit>
#include <QToolButton>

// One movement of other stock-in or stock-out, audited the moment it is saved: the row and
// its stock effect by the plain rule (the unit cost unchanged) are written together. Adding
// keeps date, type and handler for the next line; modifying (only a reversed row) closes
// after the save. Either way the list's totals are summed again.
class TOtherStockDialog : public TRecordDialog {
    Q_OBJECT
public:
    TOtherStockDialog(OtherStockSide side, QWidget* owner);

    QDateEdit* DateTimePicker1;
    QLineEdit *Edit1, *Edit2, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3;   // 选择类型, 选择经办人, 选择商品
    // The scan flag: "sao" while a typed code is looked up, "xuan" while the code is filled
    // by the goods picker or from the list's row.
    QLabel* sao;

    void openAdd();
    void openModify();

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void Edit4Change();
    void computeAmount();

protected:
    void writeColumns() override;
    void applyEffects() override;
    void saved() override;
    void clearForNext() override;

private:
    void enterIn(QWidget* field);
    OtherStockSide side_;
};

class TFtjrk1 : public TOtherStockDialog {
    Q_OBJECT
public:
    explicit TFtjrk1(QWidget* owner);
};

class TFtjck1 : public TOtherStockDialog {
    Q_OBJECT
public:
    explicit TFtjck1(QWidget* owner);
};

extern TFtjrk1* Ftjrk1;
extern TFtjck1* Ftjck1;
