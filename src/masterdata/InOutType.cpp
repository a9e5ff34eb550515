/*
 * The stock-in and stock-out type pickers over the rklx and cklx tables, and the one adding dialog
 * they share. stockType maps the enum to its query, table and label. stockTypeTable describes a
 * picker over a table's "lx" column, and addStockTypes builds, shows and then deletes a fresh
 * adding dialog on each use.
 */
#include "InOutType.h"
#include "data/DataModule.h"

TFrklx1* Frklx1 = nullptr;
TFcklx1* Fcklx1 = nullptr;
TFtjcklx1* Ftjcklx1 = nullptr;

namespace {

struct StockType {
    Query* query;
    QString table, kind;
};

// In selects rklx; any other value selects cklx.
StockType stockType(StockTypeTable t)
{
    return t == StockTypeTable::In ? StockType{DM1->AQrklx1, QStringLiteral("rklx"), QStringLiteral("入库类型")}
                                   : StockType{DM1->AQcklx1, QStringLiteral("cklx"), QStringLiteral("出库类型")};
}

EntryKindTable stockTypeTable(DataSource* source, const QString& table, const QString& kind)
{
    // Both pickers show one left-aligned column "lx" captioned with the kind and return its value.
    return {source, table, QStringLiteral("lx"), kind + QStringLiteral("设置"),
            {{QStringLiteral("lx"), kind, Qt::AlignLeft}}, QStringLiteral("类型")};
}

void addStockTypes(QWidget* owner, StockTypeTable t)
{
    // The dialog is created for one showing and deleted right after, so Ftjcklx1 points to a live
    // dialog only while this call runs.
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
    // Uniqueness is checked in the chosen table only, so one name can be both an in-type and an
    // out-type.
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
