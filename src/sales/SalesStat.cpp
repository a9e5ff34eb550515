/*
 * Runs the sales statistics list over the shared statistics query, setting up its grid columns,
 * its status-bar total panels and its buttons. The statistics dialog drives the list through
 * signals. Its split announcements (groupingShown, regrouped) become the group column's visibility
 * and title in showGrouping. Its queried signal hands the summed totals to showTotals. grouping()
 * reads the split back from that column, so the detail and print handlers depend on showGrouping
 * having run for the current result.
 */
#include "SalesStat.h"
#include "SalesDetail.h"
#include "SalesStatQuery.h"
#include "common/ActivateChildForm.h"
#include "common/ExportGridToExcel.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"
#include "platform/db/Sql.h"
#include "platform/ui/Interaction.h"
#include "reports/SalesStatPrintForm.h"

TFxstj1* Fxstj1 = nullptr;

TFxstj1::TFxstj1(QWidget* parent) : TRecordList(parent)
{
    bindGlobal(Fxstj1);
    setWindowTitle(QStringLiteral("销售统计表"));
    setTable(DM1->DSxstj1, QStringLiteral("xsfx"));
    const auto r = Qt::AlignRight;
    // The list positions are what CostColumn (5, zcb), ProfitColumn (6, zmaoli) and GroupColumn
    // (7, fenzu) index, so inserting or reordering a column here shifts all three.
    DBGrid1->setColumns({{QStringLiteral("txm"), QStringLiteral("编码"), Qt::AlignLeft, true, 120},
                         {QStringLiteral("ppgg"), QStringLiteral("商品名称"), Qt::AlignLeft, true, 230},
                         {QStringLiteral("dw"), QStringLiteral("单位"), Qt::AlignCenter, true, 62},
                         {QStringLiteral("zsl"), QStringLiteral("数量"), r, true, 90},
                         {QStringLiteral("zje"), QStringLiteral("金额"), r, true, 90},
                         {QStringLiteral("zcb"), QStringLiteral("成本额"), r, true, 80},
                         {QStringLiteral("zmaoli"), QStringLiteral("毛利润"), r, true, 80},
                         {QStringLiteral("fenzu"), QStringLiteral("分组"), Qt::AlignLeft, false, 160}});
    addLegend(QStringLiteral("数量＜0：销售退货"));
    addButtons({{"SB66", "统计"}, {"SB77", "明细"}, {"SB88", "打印"}, {"SB99", "导出"}, {"SB100", "关闭"}});
    ui::connectHandler(DBGrid1, &ui::DBGrid::DblClick, SB77, &QToolButton::click);
    // Panel 0 holds the caption and panel 1 is a spacer. Panels 2 to 5 take the four totals, and
    // the last, zero-wide panel fills the rest.
    StatusBar1->addPanel(QStringLiteral("总计"), 60, Qt::AlignCenter);
    StatusBar1->addPanel(QString(), 60);
    for (int i = 0; i < 4; ++i)
        StatusBar1->addPanel(QString(), 90, r);
    StatusBar1->addPanel(QString(), 0);
    // The order matches the dialog's sums (zsl, zje, zcb, zmaoli): quantity in 2, amount in 3,
    // cost in 4 and profit in 5.
    totalPanels = {2, 3, CostPanel, ProfitPanel};
    opening = Opening::Empty;
    // Negative quantities are the returns named by the legend above.
    redRule = [](const ui::GridRow& row) { return row.number(QStringLiteral("zsl")) < Currency(); };
}

void TFxstj1::FormShow()
{
    // A fresh showing starts with blank totals and no split column. The cost and profit columns
    // follow seesCosts() from the outset.
    for (int panel : totalPanels)
        StatusBar1->setPanelText(panel, QString());
    DBGrid1->setColumnVisible(GroupColumn, false);
    DBGrid1->setColumnVisible(CostColumn, seesCosts());
    DBGrid1->setColumnVisible(ProfitColumn, seesCosts());
}

void TFxstj1::empty()
{
    // Closing the query is what empties the grid. A new split changes whether rows carry fenzu, so
    // rows of the old split must not remain under the new column layout.
    DM1->AQxstj1->Close();
    for (int panel : totalPanels)
        StatusBar1->setPanelText(panel, QString());
}

void TFxstj1::showGrouping(const QString& title)
{
    // The columns can only be replaced as a whole list, so they are copied, the group column is
    // retitled, and the list is set back. An empty title keeps the old title and only hides the
    // column.
    if (!title.isEmpty()) {
        std::vector<ui::GridColumn> columns;
        for (int c = 0; c < DBGrid1->columnCount(); ++c)
            columns.push_back(DBGrid1->Columns(c));
        columns[GroupColumn].Title = title;
        DBGrid1->setColumns(std::move(columns));
    }
    DBGrid1->setColumnVisible(GroupColumn, !title.isEmpty());
}

// A hidden column reads as no split whatever its stale title. For example, after
// showGrouping(ByMember) this answers "会员卡号", and after showGrouping("") it answers empty.
QString TFxstj1::grouping() const
{
    const ui::GridColumn& group = DBGrid1->Columns(GroupColumn);
    return group.Visible ? group.Title : QString();
}

void TFxstj1::showTotals(const QStringList& sums)
{
    // showResult fills every total panel, so for anyone without cost rights the cost and profit
    // panels are blanked again afterwards.
    showResult(sums);
    if (!seesCosts()) {
        DBGrid1->setColumnVisible(CostColumn, false);
        DBGrid1->setColumnVisible(ProfitColumn, false);
        StatusBar1->setPanelText(CostPanel, QString());
        StatusBar1->setPanelText(ProfitPanel, QString());
    }
}

void TFxstj1::SB66Click()
{
    // The three handlers are connected inside showDialog's callback on the dialog instance, so the
    // list reacts to whichever dialog showDialog supplies.
    showDialog(Fcxxstj1, this, [this](TFcxxstj1* d) {
        ui::connectHandler(d, &TFcxxstj1::groupingShown, this, &TFxstj1::showGrouping);
        ui::connectHandler(d, &TFcxxstj1::regrouped, this, [this](const QString& title) {
            empty();
            showGrouping(title);
        });
        ui::connectHandler(d, &TQueryDialog::queried, this, &TFxstj1::showTotals);
    });
}

// Every line ever sold of the row's goods (and of its member or salesperson): the
// statistics' direction and dates do not narrow it.
void TFxstj1::SB77Click()
{
    Query* q = DM1->AQxstj1;
    if (!q->Active()) {
        ui::warn(SalesStatText::NotOpen);
        return;
    }
    // An empty run has no row to open, so the click does nothing without a warning.
    if (q->IsEmpty())
        return;
    const auto text = [q](const char* field) { return q->FieldByName(QString::fromLatin1(field)).AsString(); };
    QStringList group;
    // In a split run fenzu holds the member card or the salesperson, so the detail is narrowed by
    // that field as well. A member-split row thus adds "and hybm=" followed by its quoted card.
    if (grouping() == TFcxxstj1::ByMember)
        group << QStringLiteral("and hybm=") + Sql::quote(text("fenzu"));
    else if (grouping() == TFcxxstj1::BySalesperson)
        group << QStringLiteral("and jsr=") + Sql::quote(text("fenzu"));
    const QString txm = text("txm"), ppgg = text("ppgg"), dw = text("dw");
    // An existing detail window is reused; otherwise one is created and shown before the lines are
    // handed to it.
    if (!ActivateChildForm(Fxsfx1)) {
        Fxsfx1 = new TFxsfx1;
        Fxsfx1->showChild();
    }
    Fxsfx1->showGoodsLines(txm, ppgg, dw, group);
}

// The group column prints only in the split modes; cost and profit never print. Unsplit rows
// have no group: the column's text then stays white over a field that every row has.
void TFxstj1::SB88Click()
{
    const QString group = grouping();
    TFdyxstj1& form = listForm(Fdyxstj1);
    // An unsplit run selects no fenzu, so the column binds to txm, which every run selects, and
    // the white colour hides it.
    form.QRD6->Color = group.isEmpty() ? QColor(Qt::white) : QColor(Qt::black);
    printList(form, {.titleSuffix = QStringLiteral("销售统计表"),
                     .columns = {{form.QRL6, group, group.isEmpty() ? QStringLiteral("txm") : QStringLiteral("fenzu")}},
                     .notOpenText = SalesStatText::NotOpen,
                     .noDataText = ListPrint::NoDataStatistics});
}

// Shared by statistics lists: nothing is exported until the grid's query has been opened by a run.
void exportStatistics(ui::DBGrid* grid)
{
    if (!grid->dataSet()->Active()) {
        ui::warn(SalesStatText::NotOpen);
        return;
    }
    ExportGridToExcel(grid);
}

void TFxstj1::SB99Click() { exportStatistics(DBGrid1); }
