/*
 * Sets up the sales ticket list over the ticket header query: its columns, buttons, popup items
 * and status panels, with the handlers behind 反审, 查单, 删除, 查询 and 打印. Reversal and deletion hand
 * the current ticket to Posting. 查单 opens or raises the ticket browser on the current ticket.
 */
#include "TicketList.h"
#include "SalesDetail.h"
#include "TicketBrowser.h"
#include "TicketListQuery.h"
#include "Posting.h"
#include "common/ActivateChildForm.h"
#include "common/ControlsOff.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"
#include "platform/ui/Interaction.h"
#include "reports/SalesTicketPrintForm.h"

TFxsgl1* Fxsgl1 = nullptr;

TFxsgl1::TFxsgl1(QWidget* parent) : TRecordList(parent)
{
    bindGlobal(Fxsgl1);
    setWindowTitle(QStringLiteral("销售出库单"));
    setTable(DM1->DSxsz1, QStringLiteral("xsglz"));
    const auto c = Qt::AlignCenter;
    const auto l = Qt::AlignLeft;
    const auto r = Qt::AlignRight;
    // The background of the two total columns, 合计数量 and 合计金额.
    const QColor totals(222, 253, 254);
    DBGrid1->setColumns({{QStringLiteral("shbj"), QStringLiteral("审核"), c, true, 60},
                         {QStringLiteral("dh"), QStringLiteral("单号"), c, true, 110},
                         {QStringLiteral("rq"), QStringLiteral("销售日期"), c, true, 80},
                         {QStringLiteral("hybm"), QStringLiteral("会员卡号"), c, true, 110},
                         {QStringLiteral("hymc"), QStringLiteral("会员姓名"), l, true, 100},
                         {QStringLiteral("hjsl"), QStringLiteral("合计数量"), r, true, 80, false, totals},
                         {QStringLiteral("hjje"), QStringLiteral("合计金额"), r, true, 80, false, totals},
                         {QStringLiteral("bcjf"), QStringLiteral("本次积分"), r, true, 80},
                         {QStringLiteral("jsr"), QStringLiteral("业务员"), l, true, 80},
                         {QStringLiteral("zhidan"), QStringLiteral("操作员"), l, true, 80},
                         {QStringLiteral("kdrq"), QStringLiteral("开单日期"), c, true, 80},
                         {QStringLiteral("bz"), QStringLiteral("备注"), l, true, 200}});
    addLegend(QStringLiteral("未审核单据"), QColor(225, 255, 225));
    addButtons({{"SB44", "反审"}, {"SB55", "查单"}, {"SB66", "删除"}, {"SB77", "查询"},
                {"SB88", "打印"}, {"SB99", "导出"}, {"SB100", "关闭"}});
    // The popup's 删除 and 反审核 items act through the same buttons as the toolbar.
    N2 = addPopupItem(QStringLiteral("N2"), QStringLiteral("删除"), SB66);
    N3 = addPopupItem(QStringLiteral("N3"), QStringLiteral("反审核"), SB44);
    ui::connectHandler(DBGrid1, &ui::DBGrid::DblClick, SB55, &QToolButton::click);
    // There are six panels: the label, a blank, two figures starting at 0, a blank and a hint. The
    // figures are panels 2 and 3, the ones totalPanels names.
    StatusBar1->addPanel(QStringLiteral("总计"), 60, c);
    StatusBar1->addPanel(QString(), 60);
    StatusBar1->addPanel(QStringLiteral("0"), 90, r);
    StatusBar1->addPanel(QStringLiteral("0"), 90, r);
    StatusBar1->addPanel(QString(), 60);
    StatusBar1->addPanel(QStringLiteral("默认显示当天数据"), 0, r);
    rows.totals = {QStringLiteral("hjsl"), QStringLiteral("hjje")};
    rows.orderLine = QStringLiteral("order by dh");
    totalPanels = {2, 3};
    // The list opens on today's tickets, as the last panel's hint says.
    opening = Opening::TodaysRows;
    audited = true;
    closeButton = SB66;   // Esc deletes the current ticket, after its question
}

// Reversal takes back the ticket's checkout. Reversal and deletion act on the ticket as stored
// now: one changed or deleted elsewhere is refused before the question.
void TFxsgl1::SB44Click()
{
    reverseAudit({.noData = QStringLiteral("没有单据可反审，请先查询！"),
                  .alreadyReversed = QStringLiteral("本单据已经反审！"),
                  .question = QStringLiteral("确定要反审此单据么？")},
                 [] { return Posting::takeBack(*DM1->AQxsz1); });
}

void TFxsgl1::SB55Click()
{
    if (!requireRows(QStringLiteral("没有单据可查单，请先查询！")))
        return;
    // An open browser is raised; otherwise a new one is made and shown. Either way it then shows
    // the list's current ticket, so an open browser follows the list.
    if (!ActivateChildForm(Fllxsd1))
        (Fllxsd1 = new TFllxsd1)->showChild();
    Fllxsd1->showCurrentTicket();
}

// Deleting never restores stock, points or spending: a posted ticket keeps its effects.
void TFxsgl1::SB66Click()
{
    Query* ticket = DM1->AQxsz1;
    if (!requireRows(QStringLiteral("没有单据可删除，请先查询！")))
        return;
    // The row is read again before the question, so the user confirms the ticket as it is stored
    // now, not as the list last loaded it.
    rereadCurrentRow();
    if (!ui::askOkCancel(QStringLiteral("确定要删除此单据么？\r提醒：同时删除与本单对应的明细和欠款！")))
        return;
    ControlsOff still(ticket);
    Posting::deleteTicket(*ticket);
    recount();
}

void TFxsgl1::SB77Click() { openQuery(Fcxxsd1, this); }

void TFxsgl1::SB88Click()
{
    printList(listForm(Fdyxsgl1), {.titleSuffix = QStringLiteral("销售单据明细表"), .noDataText = ListPrint::NoTickets});
}
