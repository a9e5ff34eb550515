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

TFszfx1::TFszfx1(QWidget* parent) : TListWindow(parent)
{
    bindGlobal(Fszfx1);
    setWindowTitle(QStringLiteral("其他收支"));
    setTable(DM1->DSszfx1, QStringLiteral("szfx"));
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
    SB44 = addButton(QStringLiteral("SB44"), QStringLiteral("新增"), &TFszfx1::SB44Click);
    SB55 = addButton(QStringLiteral("SB55"), QStringLiteral("修改"), &TFszfx1::SB55Click);
    SB66 = addButton(QStringLiteral("SB66"), QStringLiteral("删除"), &TFszfx1::SB66Click);
    SB77 = addButton(QStringLiteral("SB77"), QStringLiteral("查询"), &TFszfx1::SB77Click);
    SB88 = addButton(QStringLiteral("SB88"), QStringLiteral("打印"), &TFszfx1::SB88Click);
    SB99 = addButton(QStringLiteral("SB99"), QStringLiteral("导出"), &TFszfx1::SB99Click);
    SB100 = addButton(QStringLiteral("SB100"), QStringLiteral("关闭"), &TFszfx1::SB100Click);
    N2 = addPopupItem(QStringLiteral("N2"), QStringLiteral("删除"), SB66);
    ui::connectHandler(DBGrid1, &ui::DBGrid::DblClick, this, [this] { SB55->click(); });
    StatusBar1->addPanel(QStringLiteral("总计"), 60, Qt::AlignCenter);
    StatusBar1->addPanel(QString(), 60);
    StatusBar1->addPanel(QStringLiteral("0"), 100, Qt::AlignRight);
    StatusBar1->addPanel(QStringLiteral("0"), 100, Qt::AlignRight);
    StatusBar1->addPanel(QStringLiteral("0"), 100, Qt::AlignRight);
    StatusBar1->addPanel(QString(), 60);
    StatusBar1->addPanel(QStringLiteral("默认显示当天数据"), 0);
    totalPanels = {2, 3};
    balancePanel = 4;
    redRule = [](const ui::GridRow& row) { return row.number(QStringLiteral("ze")) > Currency(); };
    closeButton = SB100;
}

void TFszfx1::SB44Click()
{
    if (!rows.query->Active())
        showResult(rows.open({todayLine()}));
    showDialog(Ftjszfx1, this, [](TFtjszfx1* d) { d->startAdding(); });
}

void TFszfx1::SB55Click()
{
    if (requireModifiable())
        showDialog(Ftjszfx1, this, [](TFtjszfx1* d) { d->startModifying(); });
}

void TFszfx1::SB66Click() { deleteRow(); }

void TFszfx1::SB77Click()
{
    openQuery(Fcxszfx1, this);
}

void TFszfx1::SB88Click()
{
    printList(listForm(Fdyszfx1), {.titleSuffix = QStringLiteral("其他收支明细表"),
                                   .fields = {QStringLiteral("rq"), QStringLiteral("lb"), QStringLiteral("xm"), QStringLiteral("se"),
                                              QStringLiteral("ze"), QStringLiteral("jsr")}});
}

void TFszfx1::SB99Click() { exportGrid(); }

void TFszfx1::SB100Click() { close(); }
