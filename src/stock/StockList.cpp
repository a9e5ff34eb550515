/*
 * Builds the stock list window over the shared query DM1->DSkcfx1 on sp, with a category tree on
 * its left that filters the rows. The window sets up the columns, the buttons with their popup
 * entries, the print menu, the status panels and a rule that draws rows red. The totals of
 * quantity and value go to panels 2 and 4 through showStockTotals, which blanks the value total
 * without the stock-price right. Replenishment and unit conversion open dialogs whose stockMoved
 * signal makes the list sum its rows again. The query dialog reports its own totals. Reset zeroes
 * every shown row inside one transaction.
 */
#include "StockList.h"
#include "Replenish.h"
#include "UnitConversion.h"
#include "common/ControlsOff.h"
#include "common/LoggedIn.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"
#include "masterdata/GoodsQuery.h"
#include "masterdata/PictureViewer.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"
#include "reports/GiftPrintForm.h"
#include "reports/StockPrintForm.h"

TFkcfx1* Fkcfx1 = nullptr;

namespace {
const QString Title = QStringLiteral("商品库存表");
// These are the zero-based positions in the column list: txm 0, ppgg 1, dw 2, kcsl 3, kcjg 4, kcje
// 5.
const int CostColumn = 4, ValueColumn = 5;   // 库存单价, 库存金额
const QColor StockColour(222, 255, 254);
}

TFkcfx1::TFkcfx1(QWidget* parent) : TListWindow(parent), TreeView1(new TCategoryTree(this)), PopupMenu2(new QMenu(this))
{
    bindGlobal(Fkcfx1);
    setWindowTitle(QStringLiteral("库存明细表"));
    setTable(DM1->DSkcfx1, QStringLiteral("sp"));
    // The order of the totals matches the order of the panels: kcsl goes to panel 2 and kcje to
    // panel 4.
    rows.totals = {QStringLiteral("kcsl"), QStringLiteral("kcje")};
    totalPanels = {QuantityPanel, ValuePanel};
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    DBGrid1->setColumns({{QStringLiteral("txm"), QStringLiteral("编码")},
                         {QStringLiteral("ppgg"), QStringLiteral("商品名称")},
                         {QStringLiteral("dw"), QStringLiteral("单位")},
                         {QStringLiteral("kcsl"), QStringLiteral("库存数量"), right, true, 0, false, StockColour},
                         {QStringLiteral("kcjg"), QStringLiteral("库存单价"), right, true, 0, false, StockColour},
                         {QStringLiteral("kcje"), QStringLiteral("库存金额"), right, true, 0, false, StockColour},
                         {QStringLiteral("xj"), QStringLiteral("销售单价"), right},
                         {QStringLiteral("ms"), QStringLiteral("商品描述")},
                         {QStringLiteral("bz"), QStringLiteral("备注")},
                         {QStringLiteral("ztbj"), QStringLiteral("打折标记")},
                         {QStringLiteral("lb"), QStringLiteral("类别")}});
    addLegend(QStringLiteral("数量＜＝0：不正常库存"));
    SB55 = addButton(QStringLiteral("SB55"), QStringLiteral("归零"), &TFkcfx1::SB55Click);
    SB66 = addButton(QStringLiteral("SB66"), QStringLiteral("换算"), &TFkcfx1::SB66Click);
    SB77 = addButton(QStringLiteral("SB77"), QStringLiteral("查询"), &TFkcfx1::SB77Click);
    SB88 = addButton(QStringLiteral("SB88"), QStringLiteral("打印"), &TFkcfx1::SB88MouseUp);
    SB99 = addButton(QStringLiteral("SB99"), QStringLiteral("导出"), &TFkcfx1::SB99Click);
    SB100 = addButton(QStringLiteral("SB100"), QStringLiteral("关闭"), &TFkcfx1::SB100Click);
    SB44 = addButton(QStringLiteral("SB44"), QStringLiteral("补货"), &TFkcfx1::SB44Click);
    SBpic = addButton(QStringLiteral("SBpic"), QStringLiteral("看图"), &TFkcfx1::SBpicClick);
    N1 = addPopupItem(QStringLiteral("N1"), QStringLiteral("单位换算"), SB66);
    N2 = addPopupItem(QStringLiteral("N2"), QStringLiteral("补货"), SB44);
    // A double click on a row acts like the 补货 button.
    ui::connectHandler(DBGrid1, &ui::DBGrid::DblClick, SB44, &QAbstractButton::click);

    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    N11 = PopupMenu2->addAction(QStringLiteral("1、不带库存价打印"));
    N22 = PopupMenu2->addAction(QStringLiteral("2、带库存价打印"));
    N11->setObjectName(QStringLiteral("N11"));
    N22->setObjectName(QStringLiteral("N22"));
    ui::connectHandler(N11, &QAction::triggered, this, &TFkcfx1::N11Click);
    ui::connectHandler(N22, &QAction::triggered, this, &TFkcfx1::N22Click);

    // Panels in order: 0 caption, 1 spacer, 2 quantity total, 3 spacer, 4 value total, 5 spacer, 6
    // hint. The quantity and value positions match QuantityPanel and ValuePanel.
    StatusBar1->addPanel(QStringLiteral("总计"), 60, Qt::AlignRight);
    StatusBar1->addPanel(QString(), 40);
    StatusBar1->addPanel(QStringLiteral("0"), 100, Qt::AlignRight);
    StatusBar1->addPanel(QString(), 40);
    StatusBar1->addPanel(QStringLiteral("0"), 100, Qt::AlignRight);
    StatusBar1->addPanel(QString(), 40);
    StatusBar1->addPanel(QStringLiteral("默认显示全部库存"), 0);
    // A row is drawn red when its quantity is zero or below, as the legend says.
    redRule = [](const ui::GridRow& row) { return row.number(QStringLiteral("kcsl")) <= Currency(); };
    closeButton = SB100;

    TreeView1->standLeftOf(DBGrid1);
    TreeView1->Treerefresh();
    ui::connectHandler(TreeView1, &QTreeWidget::itemClicked, this, &TFkcfx1::TreeView1Click);
}

void TFkcfx1::FormShow()
{
    // Opening the rows returns their sums, which are shown at once.
    showStockTotals(rows.open());
    DBGrid1->setColumnVisible(CostColumn, LoggedIn::showsStockPrices);
    // Unit cost and value columns are visible only with the stock-price right; the value total is
    // blanked the same way.
    DBGrid1->setColumnVisible(ValueColumn, LoggedIn::showsStockPrices);
}

void TFkcfx1::showStockTotals(const QStringList& sums)
{
    showResult(sums);
    // showResult writes both totals, so the value total is cleared afterwards when prices are
    // hidden.
    if (!LoggedIn::showsStockPrices)
        StatusBar1->setPanelText(ValuePanel, QString());
}

void TFkcfx1::recountStock() { showStockTotals(rows.sumRows()); }

void TFkcfx1::TreeView1Click()
{
    // A click that lands on no item leaves the filter as it is.
    if (!TreeView1->currentItem())
        return;
    TreeView1->filterGoods(rows.query);
    // The filter changes the rows, so the totals are summed again from what is now shown.
    recountStock();
}

void TFkcfx1::SB44Click()
{
    if (requireOpen())
        showDialog(Fxgkcfx3, this, [this](TFxgkcfx3* d) {
            d->openEmpty();
            // After a replenishment the shared query holds just the moved goods row, so the
            // recount shows that row's totals.
            ui::connectHandler(d, &TFxgkcfx3::stockMoved, this, &TFkcfx1::recountStock);
        });
}

void TFkcfx1::SB55Click()
{
    // The right is checked before anything else, then the presence of rows, then the operator's
    // confirmation.
    if (!LoggedIn::mayResetStock) {
        ui::warn(QStringLiteral("你无权归零库存！"));
        return;
    }
    if (!requireRows(QStringLiteral("没有数据可归零，请先查询！")))
        return;
    if (!ui::askOkCancel(QStringLiteral("确定要归零本批库存么？\n\n1、一旦归零，当前显示的这批库存会统一为0  \n\n"
                                        "2、归零只对当前显示的这批库存操作，建议先查询后归零")))
        return;
    // All the rows shown or none: a failure part-way rolls back and shows the rows as stored,
    // and their totals with them (a row another program changed or deleted meanwhile counts
    // as it is stored now).
    Query* q = rows.query;
    try {
        ControlsOff still(q);
        Transaction together(*q->connection());
        for (q->First(); !q->Eof(); q->Next()) {
            q->Edit();
            // Only quantity and value are zeroed; the unit cost kcjg stays on each row.
            q->FieldByName(QStringLiteral("kcsl")).setAsCurrency(Currency());
            q->FieldByName(QStringLiteral("kcje")).setAsCurrency(Currency());
            q->Post();
        }
        together.commit();
    } catch (...) {
        // After a failure the query may be closed; it is summed again only while still open.
        if (q->Active())
            recountStock();
        // The error is rethrown after the totals are brought in line, so the caller still sees it.
        throw;
    }
    // After the commit every shown row is zero, so the totals are set directly instead of summed.
    showStockTotals({QStringLiteral("0"), QStringLiteral("0")});
}

void TFkcfx1::SB66Click()
{
    if (requireRows(QStringLiteral("没有数据可换算，请先查询！")))
        showDialog(Fxgkcfx2, this, [this](TFxgkcfx2* d) {
            // The conversion dialog reads the row the shared query stands on, so the selected grid
            // row becomes the source of the conversion.
            d->openForCurrentRow();
            ui::connectHandler(d, &TFxgkcfx2::stockMoved, this, &TFkcfx1::recountStock);
        });
}

void TFkcfx1::SB77Click()
{
    showDialog(Fcxsp1, this, [this](TFcxsp1* d) {
        // The query dialog runs its query on the list's rows and hands back the sums, which then
        // follow the price-right rule.
        d->queryStock(rows, [this](const QStringList& sums) { showStockTotals(sums); });
    });
}

// The print menu opens just below the button's bottom-left corner.
void TFkcfx1::SB88MouseUp() { PopupMenu2->popup(SB88->mapToGlobal(QPoint(0, SB88->height()))); }

void TFkcfx1::SB99Click() { exportGrid(); }

void TFkcfx1::SB100Click() { close(); }

void TFkcfx1::SBpicClick()
{
    if (requireRows(QStringLiteral("没有数据可看图，请先查询！")))
        TFtjsp2::showFor(this, QStringLiteral("kc"));
}

// Without stock prices the list prints on the gift stock form, its name and price columns renamed.
void TFkcfx1::N11Click()
{
    // The gift form's QRL2, QRL4 and QRL5 labels are relabelled, and the last two are fed from
    // kcsl and xj, so no cost or value appears.
    TFdyzp1& form = listForm(Fdyzp1);
    printList(form, {.titleSuffix = Title,
                     .columns = {{form.QRL2, QStringLiteral("商品名称")},
                                 {form.QRL4, QStringLiteral("库存数量"), QStringLiteral("kcsl")},
                                 {form.QRL5, QStringLiteral("销售单价"), QStringLiteral("xj")}}});
}

void TFkcfx1::N22Click()
{
    // Printing with stock prices needs the same right that shows the price columns.
    if (!LoggedIn::showsStockPrices) {
        ui::warn(QStringLiteral("库存价格未显示，不可打印！"));
        return;
    }
    printList(listForm(Fdykc1), {.titleSuffix = Title});
}
