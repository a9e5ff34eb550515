#pragma once
#include "common/RecordDialog.h"
#include <QDateEdit>
#include <QToolButton>

// One purchase line (a negative quantity returns goods to the vendor), audited the moment it
// is saved: the row and its stock effect by the moving-average rule are written together.
// Adding keeps the date, vendor and handler for the next line; modifying (only a reversed
// line) closes after the save. Either way the purchase list's totals are summed again.
class TFtjcg1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TFtjcg1(QWidget* owner);

    QDateEdit* DateTimePicker1;
    QLineEdit *Edit1, *Edit2, *Edit4, *Edit5, *Edit7, *Edit8, *Edit6, *Edit9, *Edit10;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3;   // 选择厂商, 选择经办人, 选择商品
    // The scan marker: "sao" while a typed code is looked up, "xuan" while the code is filled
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
    void Edit7Change();
    void Edit8Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void writeColumns() override;
    void applyEffects() override;
    void saved() override;
    void clearForNext() override;

private:
    QLineEdit* pickedField(const QString& name);
    QToolButton* pickerButton(const QString& name, const QString& hint);
    void computeAmount();
    void enterIn(QWidget* field);
};

extern TFtjcg1* Ftjcg1;
