#pragma once
#include "platform/ui/DBGrid.h"
#include "platform/ui/Forms.h"
#include <QLineEdit>
#include <QPushButton>
#include <vector>

class DataSource;
class Query;

// A small table of names (goods categories, units, stock-in and stock-out types, income and
// expense items) and the words its picker uses.
struct EntryKindTable {
    DataSource* source;
    QString table;                        // "rklx"
    QString nameColumn;                   // the column chosen: "lx", "xm"
    QString caption;                      // "入库类型设置"
    std::vector<ui::GridColumn> columns;
    QString noun;                         // "类型": the messages
    bool sortsByTitle = true;             // a click on a column title sorts the rows by it
};

// The maintenance window of such a table, at the same time the picker of its caller:
// 新增, 删除, 选择 (also a double click or Enter in the grid), 关闭 (Esc) and, unless the table
// says otherwise, the shared sort by a clicked column title. The caller names its receiving
// field before showing it:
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
    void DBGrid1TitleClick(int column);

protected:
    bool hasRows() const;
    Query* query;

private:
    EntryKindTable table_;
};
