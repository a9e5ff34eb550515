/*
 * The shared windows of the one-column code tables. The dialog edits the name column of the
 * table's data set and refuses an empty name or a duplicate one. The picker adds a pop-up menu:
 * its modify item goes through N1Click, and its delete item just clicks the picker's delete
 * button. Both take their words from the CodeTable they are given.
 */
#include "CategoryUnitTable.h"
#include "platform/db/DataSource.h"
#include "platform/ui/Interaction.h"

TCodeTableDialog::TCodeTableDialog(const CodeTable& table, QWidget* owner) : TRecordDialog(table.source->DataSet, owner)
{
    Edit1 = addEdit(QStringLiteral("Edit1"), table.kind, table.table);
    requireText(Edit1, table.kind + QStringLiteral("不可为空！"));
    unique(Edit1, table.table, table.table, table.kind + QStringLiteral("不可重复！"));
}

TCodeTablePicker::TCodeTablePicker(const CodeTable& table, QWidget* owner)
    : TEntryKindPicker({table.source, table.table, table.table, table.caption, {{table.table, table.title, Qt::AlignLeft}},
                        table.kind, table.sortsByTitle},
                       owner),
      PopupMenu1(new QMenu(this)), table_(table)
{
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(QStringLiteral("修改"));
    N2 = PopupMenu1->addAction(QStringLiteral("删除"));
    N1->setObjectName(QStringLiteral("N1"));
    N2->setObjectName(QStringLiteral("N2"));
    DBGrid1->setPopupMenu(PopupMenu1);
    ui::connectHandler(N1, &QAction::triggered, this, &TCodeTablePicker::N1Click);
    ui::connectHandler(N2, &QAction::triggered, chu, &QPushButton::click);
}

void TCodeTablePicker::xinClick() { runDialog(true); }

void TCodeTablePicker::N1Click()
{
    // With no rows there is nothing to modify, so a warning naming the table's kind takes the
    // dialog's place.
    if (hasRows())
        runDialog(false);
    else
        ui::warn(QStringLiteral("没有%1可修改！").arg(table_.kind));
}
