#pragma once
#include "PartyDialog.h"

class QComboBox;

// Adds and modifies an income or expense entry: date, handler (from the employee picker),
// category, item (typed or from the item picker), amount and remark. The amount goes into
// the income or the expense column by the category; the list's totals follow each save.
class TFtjszfx1 : public TPartyDialog {
    Q_OBJECT
public:
    explicit TFtjszfx1(QWidget* owner);

    QLineEdit* Edit1;        // 经办人
    QToolButton* SpeedButton1;
    QComboBox* ComboBox1;    // 收支类别
    QLineEdit* Edit2;        // 收支项目
    QToolButton* SpeedButton2;
    QLineEdit* Edit3;        // 收支金额
    QLineEdit* Edit4;        // 备注说明

    void startAdding();
    void startModifying();
    void FormShow() override;
    void SpeedButton1Click();
    void SpeedButton2Click();

protected:
    void writeColumns() override;
    void clearForNext() override;
};

extern TFtjszfx1* Ftjszfx1;
