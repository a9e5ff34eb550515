#pragma once
#include "common/RecordDialog.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Forms.h"
#include <QPushButton>
#include <vector>

class DataSource;
class Query;

// A small table that classifies business entries (stock-in and stock-out types, income and
// expense items) and the words its windows use.
struct EntryKindTable {
    DataSource* source;
    QString table;                        // "rklx"
    QString nameColumn;                   // the column chosen: "lx", "xm"
    QString caption;                      // "入库类型设置"
    std::vector<ui::GridColumn> columns;
    QString noun;                         // "类型": the messages
};

// The maintenance window of such a table, at the same time the picker of its one caller:
// 新增, 删除, 选择 (also a double click or Enter in the grid) and 关闭 (Esc). There is no
// modify. The caller names its receiving field before showing it:
//
//   showDialog(Frklx1, this, [this](TFrklx1* p) { p->receiver = Edit1; });
//
// 选择 writes the current row's name into `receiver` and closes; an empty table warns and
// the picker stays open.
class TEntryKindPicker : public ui::Dialog {
    Q_OBJECT
public:
    TEntryKindPicker(const EntryKindTable& table, QWidget* owner);

    ui::DBGrid* DBGrid1;
    QPushButton *xin, *chu, *xuan, *guan;
    QLineEdit* receiver = nullptr;   // the caller's field that receives the chosen name

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    virtual void xinClick() = 0;
    void chuClick();
    void xuanClick();
    void guanClick() { close(); }

protected:
    bool hasRows() const;
    Query* query;

private:
    EntryKindTable table_;
};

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
