/*
 * Implements the shared maintenance and pick window for the small name tables that an
 * EntryKindTable describes. Each show reopens the table ordered by id. Delete asks first. Select
 * writes the current row's name column into receiver and closes. Double click and Enter in the
 * grid go through the select button, and Esc through the close button. Subclasses supply only
 * xinClick.
 */
#include "TablePicker.h"
#include "common/ControlsOff.h"
#include "common/SharedQuery.h"
#include "common/TitleSort.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Named.h"
#include <QHBoxLayout>
#include <QVBoxLayout>

TEntryKindPicker::TEntryKindPicker(const EntryKindTable& table, QWidget* owner)
    : ui::Dialog(owner), DBGrid1(ui::named<ui::DBGrid>(this, "DBGrid1")), xin(ui::named<QPushButton>(this, "xin", QStringLiteral("新增"))),
      chu(ui::named<QPushButton>(this, "chu", QStringLiteral("删除"))), xuan(ui::named<QPushButton>(this, "xuan", QStringLiteral("选择"))),
      guan(ui::named<QPushButton>(this, "guan", QStringLiteral("关闭"))), query(table.source->DataSet), table_(table)
{
    // Key preview lets FormKeyDown see Esc before the grid takes it.
    KeyPreview = true;
    setWindowTitle(table.caption);
    DBGrid1->setDataSource(table.source);
    DBGrid1->setColumns(table.columns);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {xin, chu, xuan, guan})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(380, 420);

    ui::connectHandler(xin, &QPushButton::clicked, this, &TEntryKindPicker::xinClick);
    ui::connectHandler(chu, &QPushButton::clicked, this, &TEntryKindPicker::chuClick);
    ui::connectHandler(xuan, &QPushButton::clicked, this, &TEntryKindPicker::xuanClick);
    ui::connectHandler(guan, &QPushButton::clicked, this, &TEntryKindPicker::guanClick);
    // A double click runs the same select path, with its empty-table check.
    ui::connectHandler(DBGrid1, &ui::DBGrid::DblClick, xuan, &QPushButton::click);
    // Enter in the grid moves to, and so triggers, the select button.
    ui::enterMovesNext({DBGrid1}, xuan);
    if (table.sortsByTitle)
        ui::connectHandler(DBGrid1, &ui::DBGrid::TitleClick, this, &TEntryKindPicker::DBGrid1TitleClick);
}

void TEntryKindPicker::FormShow()
{
    // ControlsOff holds the query's controls still while it is reopened.
    ControlsOff still(query);
    reopen(query, {QStringLiteral("SELECT * FROM ") + table_.table, QStringLiteral("order by id")});
    DBGrid1->setFocus();
}

void TEntryKindPicker::FormKeyDown(int& key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape) {
        key = 0;
        guan->click();
    }
}

void TEntryKindPicker::DBGrid1TitleClick(int column) { sortByTitle(DBGrid1, column); }

// An inactive query counts as empty, so delete and select warn instead of touching it.
bool TEntryKindPicker::hasRows() const { return query->Active() && query->RecordCount() > 0; }

void TEntryKindPicker::chuClick()
{
    if (!hasRows())
        ui::warn(QStringLiteral("没有%1可删除！").arg(table_.noun));
    else if (ui::askOkCancel(QStringLiteral("确定要删除此%1么？").arg(table_.noun))) {
        // The controls are held still while the current row is deleted.
        ControlsOff still(query);
        query->Delete();
    }
}

void TEntryKindPicker::xuanClick()
{
    if (!hasRows()) {
        ui::warn(QStringLiteral("没有%1可选择！").arg(table_.noun));
        return;
    }
    // With no receiver set, select only closes the window.
    if (receiver)
        receiver->setText(query->FieldByName(table_.nameColumn).AsString());
    close();
}
