#pragma once
#include "TablePicker.h"
#include "common/RecordDialog.h"

// The two stock type tables: types of other stock-in and of other stock-out.
enum class StockTypeTable { In, Out };

// Adds stock types, one after the other, to the table it was opened for; the label beside the
// name says which ("入库类型" or "出库类型"). A name is required and unique within its table.
class TFtjcklx1 : public TRecordDialog {
    Q_OBJECT
public:
    TFtjcklx1(QWidget* owner, StockTypeTable table);

    QLineEdit* Edit1;
};

// "入库类型设置": the types of other stock-in; the caller is the other stock-in dialog.
class TFrklx1 : public TEntryKindPicker {
    Q_OBJECT
public:
    explicit TFrklx1(QWidget* owner);
    void xinClick() override;
};

// "出库类型设置": the types of other stock-out; the caller is the other stock-out dialog.
class TFcklx1 : public TEntryKindPicker {
    Q_OBJECT
public:
    explicit TFcklx1(QWidget* owner);
    void xinClick() override;
};

extern TFrklx1* Frklx1;
extern TFcklx1* Fcklx1;
extern TFtjcklx1* Ftjcklx1;
