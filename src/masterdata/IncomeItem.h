#pragma once
#include "InOutType.h"

class QComboBox;

// Adds income and expense items, one after the other: a category ("收入" or "支出", which
// stays for the next entry) and an item name, unique within its category.
class TFtjszxm1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TFtjszxm1(QWidget* owner);

    QComboBox* ComboBox1;
    QLineEdit* Edit1;

    void FormShow() override;

protected:
    void writeColumns() override;
    void clearForNext() override;
};

// "收支项目设置": the income and expense items; the caller is the income/expense dialog, whose
// item field receives the item name only.
class TFszxm1 : public TEntryKindPicker {
    Q_OBJECT
public:
    explicit TFszxm1(QWidget* owner);
    void xinClick() override;
};

extern TFszxm1* Fszxm1;
extern TFtjszxm1* Ftjszxm1;
