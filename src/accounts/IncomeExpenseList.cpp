/*
 * Sets up the income/expense list on the szfx table: its grid columns, buttons, status panels,
 * totals and red rows. The list opens on today's rows. 新增 first opens today's rows if the list is
 * closed and then opens the entry dialog; 修改 needs a row that can be changed. 查询 and 打印 open the
 * query dialog and the print form.
 */
#include "IncomeExpenseList.h"
#include "IncomeExpenseDialog.h"
#include "IncomeExpenseQuery.h"
#include "common/ModalUse.h"
#include "platform/types/Currency.h"
#include "data/DataModule.h"
#include "platform/db/Query.h"
#include "reports/IncomeExpensePrintForm.h"

TFszfx1* Fszfx1 = nullptr;

namespace {
using ui::GridColumn;
}

TFszfx1::TFszfx1(QWidget* parent) : TRecordList(parent)
{
    bindGlobal(Fszfx1);
    setWindowTitle(QStringLiteral("其他收支"));
    setTable(DM1->DSszfx1, QStringLiteral("szfx"));
    // se and ze are summed separately, so income and expense have their own totals.
    rows.totals = {QStringLiteral("se"), QStringLiteral("ze")};
    opening = Opening::TodaysRows;
    DBGrid1->setColumns({GridColumn{QStringLiteral("rq"), QStringLiteral("日期")},
                         GridColumn{QStringLiteral("lb"), QStringLiteral("类别")},
                         GridColumn{QStringLiteral("xm"), QStringLiteral("项目")},
                         GridColumn{QStringLiteral("se"), QStringLiteral("收入额"), Qt::AlignRight},
                         GridColumn{QStringLiteral("ze"), QStringLiteral("支出额"), Qt::AlignRight},
                         GridColumn{QStringLiteral("jsr"), QStringLiteral("经办人")},
                         GridColumn{QStringLiteral("bz"), QStringLiteral("备注")}});
    addLegend(QStringLiteral("其他支出费用"));
    addButtons({{"SB44", "新增"}, {"SB55", "修改"}, {"SB66", "删除"}, {"SB77", "查询"},
                {"SB88", "打印"}, {"SB99", "导出"}, {"SB100", "关闭"}});
    N2 = addPopupItem(QStringLiteral("N2"), QStringLiteral("删除"), SB66);
    // A double click on the grid does the same as 修改.
    ui::connectHandler(DBGrid1, &ui::DBGrid::DblClick, this, [this] { SB55->click(); });
    StatusBar1->addPanel(QStringLiteral("总计"), 60, Qt::AlignCenter);
    StatusBar1->addPanel(QString(), 60);
    StatusBar1->addPanel(QStringLiteral("0"), 100, Qt::AlignRight);
    StatusBar1->addPanel(QStringLiteral("0"), 100, Qt::AlignRight);
    StatusBar1->addPanel(QStringLiteral("0"), 100, Qt::AlignRight);
    StatusBar1->addPanel(QString(), 60);
    StatusBar1->addPanel(QStringLiteral("默认显示当天数据"), 0);
    // The panels are numbered in the order they were added. Panels 2 and 3 hold the se and ze
    // totals, and panel 4 the balance.
    totalPanels = {2, 3};
    balancePanel = 4;
    // Expense rows have ze above 0 and show red; income rows carry ze 0.00 and stay plain.
    redRule = [](const ui::GridRow& row) { return row.number(QStringLiteral("ze")) > Currency(); };
}

void TFszfx1::SB44Click()
{
    // A closed list is first opened on today's rows, so the entry dialog works on an open query.
    if (!rows.query->Active())
        showResult(rows.open({todayLine()}));
    showDialog(Ftjszfx1, this, [](TFtjszfx1* d) { d->startAdding(); });
}

void TFszfx1::SB55Click()
{
    if (requireModifiable())
        showDialog(Ftjszfx1, this, [](TFtjszfx1* d) { d->startModifying(); });
}

void TFszfx1::SB77Click()
{
    openQuery(Fcxszfx1, this);
}

void TFszfx1::SB88Click()
{
    printList(listForm(Fdyszfx1), {.titleSuffix = QStringLiteral("其他收支明细表")});
}
