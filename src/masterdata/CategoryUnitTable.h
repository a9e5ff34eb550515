#pragma once
#include "common/ModalUse.h"
#include "TablePicker.h"
#include "common/RecordDialog.h"
#include <QMenu>

class DataSource;

// A code table of one name column (goods categories, units) and the words its windows use.
struct CodeTable {
    DataSource* source;
    QString table;      // also the name column: "lb", "dw"
    QString kind;       // "类别": the field's label and the messages
    QString record;     // "商品类别": the dialog captions
    QString caption;    // "商品类别设置"
    QString title;      // the grid column's title
    bool sortsByTitle;  // a click on the title sorts the rows
};

// The add/modify dialog of a code table: one name, required and, when adding, unique.
// Enter in the name saves; adding keeps the dialog open for the next name.
class TCodeTableDialog : public TRecordDialog {
    Q_OBJECT
public:
    TCodeTableDialog(const CodeTable& table, QWidget* owner);

    QLineEdit* Edit1;
};

// The maintenance window of a code table, at the same time the picker of its callers:
// 新增, 修改 (pop-up), 删除, 选择 (also a double click or Enter in the grid) and 关闭 (Esc).
class TCodeTablePicker : public TEntryKindPicker {
    Q_OBJECT
public:
    TCodeTablePicker(const CodeTable& table, QWidget* owner);

    QMenu* PopupMenu1;
    QAction *N1, *N2;

    void xinClick() override;
    void N1Click();

protected:
    // Runs the table's dialog, adding or modifying the current row.
    virtual void runDialog(bool adding) = 0;
    template <class Dialog> void runTableDialog(Dialog*& global, bool adding)
    {
        showDialog(global, this, [this, adding](Dialog* d) {
            adding ? d->openAdd(table_.record) : d->openModify(table_.record);
        });
    }

private:
    CodeTable table_;
};
