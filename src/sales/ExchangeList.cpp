/*
 * Lists the exchanges of member points for gifts, opening on today's rows, with the quantity and
 * points totals in the status bar. New and modify open the exchange dialog Ftjdui1 through openAdd
 * or openModify. Reversing an audit hands points and stock back through ExchangePoints::giveBack.
 * Query and print go to their own forms.
 */
#include "ExchangeList.h"
#include "ExchangeDialog.h"
#include "ExchangePoints.h"
#include "ExchangeQuery.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"
#include "reports/ExchangePrintForm.h"

TFduihuan1* Fduihuan1 = nullptr;

TFduihuan1::TFduihuan1(QWidget* parent) : TRecordList(parent)
{
    bindGlobal(Fduihuan1);
    setWindowTitle(QStringLiteral("积分兑换赠品"));
    setTable(DM1->DSduihuan1, QStringLiteral("duihuan"));
    // The totals fill the panels in totalPanels in this order: quantity in panel 2, points taken
    // in panel 4.
    rows.totals = {QStringLiteral("sl"), QStringLiteral("bcjf")};
    opening = Opening::TodaysRows;
    audited = true;
    DBGrid1->setColumns({{QStringLiteral("shbj"), QStringLiteral("审核"), Qt::AlignLeft, true, 60},
                         {QStringLiteral("rq"), QStringLiteral("日期"), Qt::AlignLeft, true, 80},
                         {QStringLiteral("txm"), QStringLiteral("编码"), Qt::AlignLeft, true, 110},
                         {QStringLiteral("ppgg"), QStringLiteral("赠品名称"), Qt::AlignLeft, true, 230},
                         {QStringLiteral("dw"), QStringLiteral("单位"), Qt::AlignLeft, true, 40},
                         {QStringLiteral("sl"), QStringLiteral("数量"), Qt::AlignRight, true, 70},
                         {QStringLiteral("jfjs"), QStringLiteral("扣分基数"), Qt::AlignRight, true, 70},
                         {QStringLiteral("bcjf"), QStringLiteral("本次扣分"), Qt::AlignRight, true, 90},
                         {QStringLiteral("hybm"), QStringLiteral("会员卡号"), Qt::AlignLeft, true, 110},
                         {QStringLiteral("hymc"), QStringLiteral("会员姓名"), Qt::AlignLeft, true, 100},
                         {QStringLiteral("jsr"), QStringLiteral("经办人"), Qt::AlignLeft, true, 80},
                         {QStringLiteral("bz"), QStringLiteral("备注"), Qt::AlignLeft, true, 200}});

    // Rows still carrying the not-audited mark get this light green. Saved exchanges are marked
    // audited, so a row shows green only once it has been reversed.
    addLegend(AuditMark::NotAudited + QStringLiteral("数据"), QColor(225, 255, 225));
    addButtons({{"SB44", "新增"}, {"SB55", "修改"}, {"SB33", "反审"}, {"SB66", "删除"},
                {"SB77", "查询"}, {"SB88", "打印"}, {"SB99", "导出"}, {"SB100", "关闭"}});
    N2 = addPopupItem(QStringLiteral("N2"), QStringLiteral("删除"), SB66);
    N3 = addPopupItem(QStringLiteral("N3"), QStringLiteral("反审核"), SB33);
    // A double-click takes the same path as 修改, including the requireModifiable check.
    ui::connectHandler(DBGrid1, &ui::DBGrid::DblClick, this, [this] { SB55->click(); });

    StatusBar1->addPanel(QStringLiteral("总计"), 60, Qt::AlignCenter);
    StatusBar1->addPanel(QString(), 60);
    StatusBar1->addPanel(QStringLiteral("0"), 100, Qt::AlignRight);
    StatusBar1->addPanel(QString(), 60);
    StatusBar1->addPanel(QStringLiteral("0"), 100, Qt::AlignRight);
    StatusBar1->addPanel(QString(), 60);
    StatusBar1->addPanel(QStringLiteral("默认显示当天兑换"), 0, Qt::AlignRight);
    // Panels 1, 3 and 5 are empty spacers around the two totals.
    totalPanels = {2, 4};
}

// The points go back to the member and the quantity to the gift stock, together with the row
// marked "未审核". The question comes before the row's mark is looked at; a member that no
// longer exists refuses it all.
void TFduihuan1::SB33Click()
{
    // giveBack works on the row DM1->AQduihuan1 stands on. This is the same query the exchange
    // dialog writes through.
    reverseAudit({.askFirst = true}, [] { return ExchangePoints::giveBack(*DM1->AQduihuan1); });
}

void TFduihuan1::SB44Click() { showDialog(Ftjdui1, this, [](TFtjdui1* d) { d->openAdd(); }); }

void TFduihuan1::SB55Click()
{
    if (requireModifiable())
        showDialog(Ftjdui1, this, [](TFtjdui1* d) { d->openModify(); });
}

void TFduihuan1::SB77Click() { openQuery(Fcxdui1, this); }

// The quantity total goes under the quantity; the points total is not printed.
void TFduihuan1::SB88Click()
{
    printList(listForm(Fdydui1), {.titleSuffix = QStringLiteral("兑换赠品明细表")});
}
