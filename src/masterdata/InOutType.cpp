#include "InOutType.h"
#include "common/ControlsOff.h"
#include "data/DataModule.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyFilters.h"
#include <QHBoxLayout>
#include <QVBoxLayout>

TFrklx1* Frklx1 = nullptr;
TFcklx1* Fcklx1 = nullptr;
TFtjcklx1* Ftjcklx1 = nullptr;

TEntryKindPicker::TEntryKindPicker(const EntryKindTable& table, QWidget* owner)
    : ui::Dialog(owner), DBGrid1(new ui::DBGrid(this)), xin(new QPushButton(QStringLiteral("新增"), this)),
      chu(new QPushButton(QStringLiteral("删除"), this)), xuan(new QPushButton(QStringLiteral("选择"), this)),
      guan(new QPushButton(QStringLiteral("关闭"), this)), query(table.source->DataSet), table_(table)
{
    KeyPreview = true;
    setWindowTitle(table.caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    for (auto [w, name] : std::initializer_list<std::pair<QObject*, const char*>>{
             {DBGrid1, "DBGrid1"}, {xin, "xin"}, {chu, "chu"}, {xuan, "xuan"}, {guan, "guan"}})
        w->setObjectName(QLatin1String(name));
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

    connect(xin, &QPushButton::clicked, this, &TEntryKindPicker::xinClick);
    connect(chu, &QPushButton::clicked, this, &TEntryKindPicker::chuClick);
    connect(xuan, &QPushButton::clicked, this, &TEntryKindPicker::xuanClick);
    connect(guan, &QPushButton::clicked, this, &TEntryKindPicker::guanClick);
    connect(DBGrid1, &ui::DBGrid::DblClick, xuan, &QPushButton::click);
    ui::enterMovesNext({DBGrid1}, xuan);
}

void TEntryKindPicker::FormShow()
{
    ControlsOff still(query);
    query->Close();
    query->SQL.Clear();
    query->SQL.Add(QStringLiteral("SELECT * FROM ") + table_.table);
    query->SQL.Add(QStringLiteral("order by id"));
    query->Open();
    DBGrid1->setFocus();
}

void TEntryKindPicker::FormKeyDown(int& key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape) {
        key = 0;
        guan->click();
    }
}

bool TEntryKindPicker::hasRows() const { return query->Active() && query->RecordCount() > 0; }

void TEntryKindPicker::chuClick()
{
    if (!hasRows())
        ui::warn(QStringLiteral("没有%1可删除！").arg(table_.noun));
    else if (ui::askOkCancel(QStringLiteral("确定要删除此%1么？").arg(table_.noun))) {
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
    if (receiver)
        receiver->setText(query->FieldByName(table_.nameColumn).AsString());
    close();
}

namespace {

struct StockType {
    Query* query;
    QString table, kind;
};

StockType stockType(StockTypeTable t)
{
    return t == StockTypeTable::In ? StockType{DM1->AQrklx1, QStringLiteral("rklx"), QStringLiteral("入库类型")}
                                   : StockType{DM1->AQcklx1, QStringLiteral("cklx"), QStringLiteral("出库类型")};
}

EntryKindTable stockTypeTable(DataSource* source, const QString& table, const QString& kind)
{
    return {source, table, QStringLiteral("lx"), kind + QStringLiteral("设置"),
            {{QStringLiteral("lx"), kind, Qt::AlignLeft}}, QStringLiteral("类型")};
}

void addStockTypes(QWidget* owner, StockTypeTable t)
{
    Ftjcklx1 = new TFtjcklx1(owner, t);
    Ftjcklx1->openAdd(stockType(t).kind);
    Ftjcklx1->showModal();
    delete Ftjcklx1;
}

}

TFtjcklx1::TFtjcklx1(QWidget* owner, StockTypeTable table) : TRecordDialog(stockType(table).query, owner)
{
    bindGlobal(Ftjcklx1);
    const StockType t = stockType(table);
    Edit1 = addEdit(QStringLiteral("Edit1"), t.kind, QStringLiteral("lx"));
    requireText(Edit1, QStringLiteral("类型不可为空！"));
    unique(Edit1, t.table, QStringLiteral("lx"), QStringLiteral("类型不可重复！"));
}

TFrklx1::TFrklx1(QWidget* owner)
    : TEntryKindPicker(stockTypeTable(DM1->DSrklx1, QStringLiteral("rklx"), QStringLiteral("入库类型")), owner)
{
    bindGlobal(Frklx1);
}

void TFrklx1::xinClick() { addStockTypes(this, StockTypeTable::In); }

TFcklx1::TFcklx1(QWidget* owner)
    : TEntryKindPicker(stockTypeTable(DM1->DScklx1, QStringLiteral("cklx"), QStringLiteral("出库类型")), owner)
{
    bindGlobal(Fcklx1);
}

void TFcklx1::xinClick() { addStockTypes(this, StockTypeTable::Out); }
