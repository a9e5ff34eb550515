/*
 * Gives the other stock-in and stock-out lists one window class, TOtherStockList, driven by an
 * OtherStockSide. The factories stockIn and stockOut fill that struct. The subclasses TFrkfx1 and
 * TFckfx1 differ only in the side they pass and in which entry dialog openEntry shows, so add and
 * modify reach the matching dialog. Reverse audit, query and print read everything side-specific
 * from side_.
 */
#include "OtherStockList.h"
#include "OtherStockDialog.h"
#include "OtherStockQuery.h"
#include "StockMovement.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"
#include "masterdata/InOutType.h"
#include "reports/DetailListForm.h"

TFrkfx1* Frkfx1 = nullptr;
TFckfx1* Fckfx1 = nullptr;

// Stock-in uses table "rkfx" and sign +1. Its type picker is the Frklx1 dialog, shown with its
// receiver set to the given edit so the chosen type lands there.
OtherStockSide stockIn()
{
    return {QStringLiteral("rkfx"), DM1->AQrkfx1, DM1->DSrkfx1, QStringLiteral("其他入库"), QStringLiteral("入库"),
            QStringLiteral("tjrk"), QStringLiteral("其他入库明细表"), 1,
            [](QWidget* owner, QLineEdit* receiver) {
                showDialog(Frklx1, owner, [receiver](TFrklx1* p) { p->receiver = receiver; });
            }};
}

// Stock-out mirrors stock-in with table "ckfx", sign -1 and the Fcklx1 type picker.
OtherStockSide stockOut()
{
    return {QStringLiteral("ckfx"), DM1->AQckfx1, DM1->DSckfx1, QStringLiteral("其他出库"), QStringLiteral("出库"),
            QStringLiteral("tjck"), QStringLiteral("其他出库明细表"), -1,
            [](QWidget* owner, QLineEdit* receiver) {
                showDialog(Fcklx1, owner, [receiver](TFcklx1* p) { p->receiver = receiver; });
            }};
}

namespace {
const QColor NumberColumns(222, 253, 254);
}

TOtherStockList::TOtherStockList(OtherStockSide side, QWidget* parent) : TRecordList(parent), side_(std::move(side))
{
    setWindowTitle(side_.caption);
    setTable(side_.source, side_.table);
    // These totals go to status panels 2 and 4, set by totalPanels below.
    rows.totals = {QStringLiteral("sl"), QStringLiteral("je")};
    opening = Opening::TodaysRows;
    audited = true;
    DBGrid1->setColumns({{QStringLiteral("shbj"), QStringLiteral("审核"), Qt::AlignCenter},
                         {QStringLiteral("rq"), QStringLiteral("日期"), Qt::AlignCenter},
                         {QStringLiteral("txm"), QStringLiteral("编码"), Qt::AlignCenter},
                         {QStringLiteral("ppgg"), QStringLiteral("商品名称")},
                         {QStringLiteral("dw"), QStringLiteral("单位"), Qt::AlignCenter},
                         {QStringLiteral("sl"), QStringLiteral("数量"), Qt::AlignRight, true, 0, false, NumberColumns},
                         {QStringLiteral("jg"), QStringLiteral("单价"), Qt::AlignRight},
                         {QStringLiteral("je"), QStringLiteral("金额"), Qt::AlignRight, true, 0, false, NumberColumns},
                         {QStringLiteral("lx"), QStringLiteral("类型")},
                         {QStringLiteral("jsr"), QStringLiteral("经办人")},
                         {QStringLiteral("bz"), QStringLiteral("备注")}});

    addLegend(QStringLiteral("未审核数据"), QColor(225, 255, 225));
    addButtons({{"SB33", "反审"}, {"SB44", "新增"}, {"SB55", "修改"}, {"SB66", "删除"},
                {"SB77", "查询"}, {"SB88", "打印"}, {"SB99", "导出"}, {"SB100", "关闭"}});
    SB33->setToolTip(QStringLiteral("取消审核"));
    N2 = addPopupItem(QStringLiteral("N2"), QStringLiteral("删除"), SB66);
    N3 = addPopupItem(QStringLiteral("N3"), QStringLiteral("反审核"), SB33);
    // A double-click goes through SB55Click, so it gets the same modifiable check as the 修改
    // button.
    ui::connectHandler(DBGrid1, &ui::DBGrid::DblClick, this, &TOtherStockList::SB55Click);

    // Seven panels are added, at indexes 0 to 6. The "0" texts sit at indexes 2 and 4, where the
    // sl and je totals are shown.
    for (const QString& text : {QStringLiteral("总计"), QString(), QStringLiteral("0"), QString(), QStringLiteral("0"),
                                QString(), QStringLiteral("默认显示当天数据")})
        StatusBar1->addPanel(text, 100);
    totalPanels = {2, 4};
}

// The row's stock effect taken back by the plain rule.
void TOtherStockList::SB33Click()
{
    // The reversal gets the side's sign, so stock-in and stock-out are undone in opposite
    // directions.
    reverseAudit([this] { StockMovement::reverseOther(*side_.query, side_.sign); });
}

void TOtherStockList::SB44Click() { openEntry(true); }

void TOtherStockList::SB55Click()
{
    // A row that fails requireModifiable opens no dialog.
    if (requireModifiable())
        openEntry(false);
}

// One query dialog serves both lists; the side tells it which query and table to filter.
void TOtherStockList::SB77Click() { showQuery(side_, this); }

void TOtherStockList::SB88Click()
{
    // This uses the same Fdycgfx1 print form as the purchase list, titled by the side, for example
    // "其他入库明细表".
    printList(listForm(Fdycgfx1), {.titleSuffix = side_.printTitle});
}

TFrkfx1::TFrkfx1(QWidget* parent) : TOtherStockList(stockIn(), parent) { bindGlobal(Frkfx1); }

void TFrkfx1::openEntry(bool adding)
{
    // adding chooses between openAdd and openModify on the stock-in dialog Ftjrk1.
    showDialog(Ftjrk1, this, [adding](TFtjrk1* d) { adding ? d->openAdd() : d->openModify(); });
}

TFckfx1::TFckfx1(QWidget* parent) : TOtherStockList(stockOut(), parent) { bindGlobal(Fckfx1); }

void TFckfx1::openEntry(bool adding)
{
    // Same as the stock-in list, but on the stock-out dialog Ftjck1.
    showDialog(Ftjck1, this, [adding](TFtjck1* d) { adding ? d->openAdd() : d->openModify(); });
}
