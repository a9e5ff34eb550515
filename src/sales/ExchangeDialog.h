#pragma once
#include "common/RecordDialog.h"
#include <QDateEdit>

// One gift exchanged for a member's points, audited the moment it is saved: the row, the
// points taken from the member and the quantity taken from the gift stock are written
// together. Adding keeps member, handler and date for the member's next gift, measured
// against the points left; modifying (only a reversed row) closes after the save.
class TFtjdui1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TFtjdui1(QWidget* owner);

    QDateEdit* DateTimePicker1;
    QLineEdit *Edit1, *Edit2, *Edit11, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3;   // 选择会员, 选择经办人, 选择增品
    // The scan marker: "sao" while a typed code is looked up, "xuan" while the gift is filled
    // by the gift picker or from the list's row.
    QLabel* SAO;

    void openAdd();
    void openModify();

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void BitBtn1Click() override;
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void Edit1Change();
    void Edit4Change();
    void Edit8Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void writeColumns() override;
    void applyEffects() override;
    void saved() override;
    void clearForNext() override;

private:
    void enterIn(QWidget* field);
};

extern TFtjdui1* Ftjdui1;
