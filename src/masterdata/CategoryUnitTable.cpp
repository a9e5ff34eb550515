#include "CategoryUnitTable.h"
#include "common/ControlsOff.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyFilters.h"
#include <QHBoxLayout>
#include <QVBoxLayout>

TCodeTableDialog::TCodeTableDialog(const CodeTable& table, QWidget* owner) : TRecordDialog(table.source->DataSet, owner)
{
    Edit1 = addEdit(QStringLiteral("Edit1"), table.kind, table.table);
    requireText(Edit1, table.kind + QStringLiteral("不可为空！"));
    unique(Edit1, table.table, table.table, table.kind + QStringLiteral("不可重复！"));
}

TCodeTablePicker::TCodeTablePicker(const CodeTable& table, QWidget* owner)
    : ui::Dialog(owner), DBGrid1(new ui::DBGrid(this)), xin(new QPushButton(QStringLiteral("新增"), this)),
      xuan(new QPushButton(QStringLiteral("选择"), this)), chu(new QPushButton(QStringLiteral("删除"), this)),
      guan(new QPushButton(QStringLiteral("关闭"), this)), PopupMenu1(new QMenu(this)), query(table.source->DataSet),
      table_(table)
{
    KeyPreview = true;
    setWindowTitle(table.caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    for (auto [w, name] : std::initializer_list<std::pair<QObject*, const char*>>{
             {DBGrid1, "DBGrid1"}, {xin, "xin"}, {xuan, "xuan"}, {chu, "chu"}, {guan, "guan"}, {PopupMenu1, "PopupMenu1"}})
        w->setObjectName(QLatin1String(name));
    DBGrid1->setDataSource(table.source);
    DBGrid1->setColumns({{table.table, table.title, Qt::AlignLeft}});
    N1 = PopupMenu1->addAction(QStringLiteral("修改"));
    N2 = PopupMenu1->addAction(QStringLiteral("删除"));
    N1->setObjectName(QStringLiteral("N1"));
    N2->setObjectName(QStringLiteral("N2"));
    DBGrid1->setPopupMenu(PopupMenu1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {xin, chu, xuan, guan})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(380, 420);

    connect(xin, &QPushButton::clicked, this, &TCodeTablePicker::xinClick);
    connect(N1, &QAction::triggered, this, &TCodeTablePicker::N1Click);
    connect(chu, &QPushButton::clicked, this, &TCodeTablePicker::chuClick);
    connect(N2, &QAction::triggered, chu, &QPushButton::click);
    connect(xuan, &QPushButton::clicked, this, &TCodeTablePicker::xuanClick);
    connect(guan, &QPushButton::clicked, this, &TCodeTablePicker::guanClick);
    connect(DBGrid1, &ui::DBGrid::DblClick, xuan, &QPushButton::click);
    ui::enterMovesNext({DBGrid1}, xuan);
}

void TCodeTablePicker::FormShow()
{
    ControlsOff still(query);
    query->Close();
    query->SQL.Clear();
    query->SQL.Add(QStringLiteral("SELECT * FROM ") + table_.table);
    query->SQL.Add(QStringLiteral("order by id"));
    query->Open();
    DBGrid1->setFocus();
}

void TCodeTablePicker::FormKeyDown(int& key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape) {
        key = 0;
        guan->click();
    }
}

bool TCodeTablePicker::hasRows() const { return query->Active() && query->RecordCount() > 0; }

void TCodeTablePicker::xinClick() { runDialog(true); }

void TCodeTablePicker::N1Click()
{
    if (hasRows())
        runDialog(false);
    else
        ui::warn(QStringLiteral("没有%1可修改！").arg(table_.kind));
}

void TCodeTablePicker::chuClick()
{
    if (!hasRows())
        ui::warn(QStringLiteral("没有%1可删除！").arg(table_.kind));
    else if (ui::askOkCancel(QStringLiteral("确定要删除此%1么？").arg(table_.kind)))
        query->Delete();
}

void TCodeTablePicker::xuanClick()
{
    if (!hasRows()) {
        ui::warn(QStringLiteral("没有%1可选择！").arg(table_.kind));
        return;
    }
    choose(query->FieldByName(table_.table).AsString());
    close();
}
