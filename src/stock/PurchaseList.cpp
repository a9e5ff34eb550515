/*
 * Shows the purchase lines of table "cgfx" in a record list that opens on today's rows. Quantity
 * and amount totals appear in status panels 2 and 4. Rows with a non-positive quantity show in
 * red. Add and modify open the Ftjcg1 dialog and query opens Fcxcg1. Reverse audit takes back the
 * stock effect through StockMovement::reversePurchase on the same query the dialog writes to.
 */
#include "PurchaseList.h"
#include "PurchaseDialog.h"
#include "PurchaseQuery.h"
#include "StockMovement.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"
#include "reports/DetailListForm.h"
#include <QLabel>
#include <QLayout>

TFcgfx1* Fcgfx1 = nullptr;

void addReturnsNote(QWidget* panel)
{
    // The panel must already have a layout; the note is appended after the widgets already in it.
    panel->layout()->addWidget(new QLabel(QStringLiteral("<span style='color:red'>■</span>数量＜0：采购退货"), panel));
}

TFcgfx1::TFcgfx1(QWidget* parent) : TRecordList(parent)
{
    bindGlobal(Fcgfx1);
    setWindowTitle(QStringLiteral("采购入库"));
    setTable(DM1->DScgfx1, QStringLiteral("cgfx"));
    rows.totals = {QStringLiteral("sl"), QStringLiteral("je")};
    opening = Opening::TodaysRows;
    audited = true;
    DBGrid1->setColumns({{QStringLiteral("shbj"), QStringLiteral("审核")},
                         {QStringLiteral("rq"), QStringLiteral("日期")},
                         {QStringLiteral("txm"), QStringLiteral("编码")},
                         {QStringLiteral("ppgg"), QStringLiteral("商品名称")},
                         {QStringLiteral("dw"), QStringLiteral("单位")},
                         {QStringLiteral("sl"), QStringLiteral("数量"), Qt::AlignRight, true, 0, false, PurchaseNumberColumns},
                         {QStringLiteral("jg"), QStringLiteral("单价"), Qt::AlignRight},
                         {QStringLiteral("je"), QStringLiteral("金额"), Qt::AlignRight, true, 0, false, PurchaseNumberColumns},
                         {QStringLiteral("ghs"), QStringLiteral("厂商")},
                         {QStringLiteral("jsr"), QStringLiteral("经办人")},
                         {QStringLiteral("bz"), QStringLiteral("备注")}});
    // The test is "at most a default Currency", so a quantity of 0 is red here as well as any
    // negative one. The statistics window uses a strict "<" instead.
    redRule = [](const ui::GridRow& row) { return row.number(QStringLiteral("sl")) <= Currency(); };

    addReturnsNote(Panel1);
    addButtons({{"SB33", "反审"}, {"SB44", "新增"}, {"SB55", "修改"}, {"SB66", "删除"},
                {"SB77", "查询"}, {"SB88", "打印"}, {"SB99", "导出"}, {"SB100", "关闭"}});
    SB33->setToolTip(QStringLiteral("取消审核"));
    N2 = addPopupItem(QStringLiteral("N2"), QStringLiteral("删除"), SB66);
    N3 = addPopupItem(QStringLiteral("N3"), QStringLiteral("反审核"), SB33);
    // A double-click takes the same modifiable check as the 修改 button.
    ui::connectHandler(DBGrid1, &ui::DBGrid::DblClick, this, &TFcgfx1::SB55Click);

    // The "0" panels at indexes 2 and 4 receive the sl and je totals.
    for (const QString& text : {QStringLiteral("总计"), QString(), QStringLiteral("0"), QString(), QStringLiteral("0"),
                                QString(), QStringLiteral("默认显示当天数据")})
        StatusBar1->addPanel(text, 100);
    totalPanels = {2, 4};
}

// The purchase's stock effect taken back by the moving-average rule.
void TFcgfx1::SB33Click()
{
    // Reverses on AQcgfx1, the query the list shows and the dialog writes to.
    reverseAudit([] { StockMovement::reversePurchase(*DM1->AQcgfx1); });
}

void TFcgfx1::SB44Click() { showDialog(Ftjcg1, this, [](TFtjcg1* d) { d->openAdd(); }); }

void TFcgfx1::SB55Click()
{
    if (requireModifiable())
        showDialog(Ftjcg1, this, [](TFtjcg1* d) { d->openModify(); });
}

void TFcgfx1::SB77Click() { openQuery(Fcxcg1, this); }

void TFcgfx1::SB88Click()
{
    printList(listForm(Fdycgfx1), {.titleSuffix = QStringLiteral("采购明细表")});
}
