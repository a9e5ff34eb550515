/*
 * The sales detail list window. The constructor binds the list to the xsfx table through DSxsfx1,
 * lays out fourteen grid columns, a legend, four command buttons and eight status panels, and
 * names which columns are summed into which panels. Whether cost and profit show follows
 * seesCosts, a plain comparison of the logged-in operator's name. applyCostRule is applied again
 * after the window shows, after each query the shared Fcxxs1 dialog reports, and after
 * showGoodsLines reopens the rows for one goods item.
 */
#include "SalesDetail.h"
#include "SalesDetailQuery.h"
#include "common/LoggedIn.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"
#include "data/Schema.h"
#include "platform/db/Sql.h"
#include "reports/DetailListForm.h"
#include <QHBoxLayout>
#include <QLabel>

TFxsfx1* Fxsfx1 = nullptr;

// Exact text comparison: any other operator name, an empty one included, hides costs.
bool seesCosts() { return LoggedIn::operatorName == Schema::Administrator; }

TFxsfx1::TFxsfx1(QWidget* parent) : TRecordList(parent)
{
    bindGlobal(Fxsfx1);
    setWindowTitle(QStringLiteral("销售明细表"));
    setTable(DM1->DSxsfx1, QStringLiteral("xsfx"));
    const auto c = Qt::AlignCenter;
    const auto r = Qt::AlignRight;
    // The column order fixes the header's indexes, CostColumn 7 (cbje) and ProfitColumn 8 (maoli).
    // A column inserted or moved ahead of them makes applyCostRule hide the wrong ones.
    DBGrid1->setColumns({{QStringLiteral("rq"), QStringLiteral("日期"), c, true, 80},
                         {QStringLiteral("txm"), QStringLiteral("编码"), Qt::AlignLeft, true, 110},
                         {QStringLiteral("ppgg"), QStringLiteral("商品名称"), Qt::AlignLeft, true, 260},
                         {QStringLiteral("dw"), QStringLiteral("单位"), c, true, 53},
                         {QStringLiteral("sl"), QStringLiteral("数量"), r, true, 80},
                         {QStringLiteral("jg"), QStringLiteral("单价"), r, true, 80},
                         {QStringLiteral("je"), QStringLiteral("金额"), r, true, 90},
                         {QStringLiteral("cbje"), QStringLiteral("成本额"), r, true, 90},
                         {QStringLiteral("maoli"), QStringLiteral("毛利润"), r, true, 80},
                         {QStringLiteral("hybm"), QStringLiteral("会员卡号"), Qt::AlignLeft, true, 110},
                         {QStringLiteral("hymc"), QStringLiteral("会员姓名"), Qt::AlignLeft, true, 100},
                         {QStringLiteral("jsr"), QStringLiteral("业务员"), Qt::AlignLeft, true, 80},
                         {QStringLiteral("bz"), QStringLiteral("备注"), Qt::AlignLeft, true, 200},
                         {QStringLiteral("dh"), QStringLiteral("单号"), Qt::AlignLeft, true, 110}});
    addLegend(QStringLiteral("数量＜0：销售退货"), QColor());
    addButtons({{"SB77", "查询"}, {"SB88", "打印"}, {"SB99", "导出"}, {"SB100", "关闭"}});
    // Panel 0 is the caption and the last panel holds the note. The panels between are indexed by
    // totalPanels below, so adding or removing one shifts CostPanel and ProfitPanel.
    StatusBar1->addPanel(QStringLiteral("总计"), 60, Qt::AlignCenter);
    StatusBar1->addPanel(QString(), 60);
    StatusBar1->addPanel(QStringLiteral("0"), 90, Qt::AlignRight);
    StatusBar1->addPanel(QString(), 60);
    StatusBar1->addPanel(QStringLiteral("0"), 90, Qt::AlignRight);
    StatusBar1->addPanel(QStringLiteral("0"), 90, Qt::AlignRight);
    StatusBar1->addPanel(QStringLiteral("0"), 90, Qt::AlignRight);
    StatusBar1->addPanel(QStringLiteral("默认当天数据"), 0, Qt::AlignRight);
    // rows.totals and totalPanels pair up by position: sl goes to panel 2, je to 4, cbje to
    // CostPanel 5 and maoli to ProfitPanel 6.
    rows.totals = {QStringLiteral("sl"), QStringLiteral("je"), QStringLiteral("cbje"), QStringLiteral("maoli")};
    totalPanels = {2, 4, CostPanel, ProfitPanel};
    opening = Opening::TodaysRows;
    // The test is <=, so a line of sl 0 is drawn red as well as a return. For example, sl -2 and
    // sl 0 are red and sl 1 is not.
    redRule = [](const ui::GridRow& row) { return row.number(QStringLiteral("sl")) <= Currency(); };
}

void TFxsfx1::FormShow()
{
    // The base show runs first, then the cost rule, so the columns end up hidden whatever the base
    // show set.
    TListWindow::FormShow();
    applyCostRule();
}

void TFxsfx1::applyCostRule()
{
    const bool shown = seesCosts();
    DBGrid1->setColumnVisible(CostColumn, shown);
    DBGrid1->setColumnVisible(ProfitColumn, shown);
    // It only ever hides: for the administrator the panels keep the totals already written.
    if (!shown) {
        StatusBar1->setPanelText(CostPanel, QString());
        StatusBar1->setPanelText(ProfitPanel, QString());
    }
}

void TFxsfx1::showGoodsLines(const QString& txm, const QString& ppgg, const QString& dw, const QStringList& extra)
{
    // Each value is passed through Sql::quote and matched exactly, unlike the dialog's "like"
    // conditions.
    QStringList conditions{QStringLiteral("where ppgg=") + Sql::quote(ppgg), QStringLiteral("and txm=") + Sql::quote(txm),
                           QStringLiteral("and dw=") + Sql::quote(dw)};
    // The cost rule follows showResult, so cost and profit totals written by the reopen are
    // emptied again for anyone but the administrator.
    showResult(rows.open(conditions + extra));
    applyCostRule();
}

void TFxsfx1::SB77Click()
{
    // After every query the dialog reports, the cost columns and panels are set again for the
    // current operator.
    openQuery(Fcxxs1, this, [this](TFcxxs1* d) { ui::connectHandler(d, &TQueryDialog::queried, this, &TFxsfx1::applyCostRule); });
}

// Cost and profit are never printed.
void TFxsfx1::SB88Click()
{
    printList(listForm(Fdycgfx1), {.titleSuffix = QStringLiteral("销售明细表")});
}
