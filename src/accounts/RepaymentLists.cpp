/*
 * Sets up the two repayment lists on TAccountsList. Each side passes its Debts side, its repayment
 * source and table, je as the amount column and its window texts, and the shared base adds the 反审
 * button and its popup item. 新增 and 修改 open the side's repayment dialog. 查询 opens the shared
 * repayment search, told the side by the table name written into st1, and printing uses the
 * repayment print form.
 */
#include "RepaymentLists.h"
#include "RepaymentDialog.h"
#include "RepaymentQuery.h"
#include "common/ModalUse.h"
#include "reports/DebtPrintForms.h"

TFfkfx1* Ffkfx1 = nullptr;
TFskfx1* Fskfx1 = nullptr;

namespace {
using ui::GridColumn;
// The paid column, handed to the base class as the amount column and used as the amount column of
// both grids.
const QString Paid = QStringLiteral("je");
}

TRepaymentList::TRepaymentList(const Debts::Side& debtSide, const Texts& windowTexts, QWidget* parent)
    : TAccountsList(debtSide, debtSide.repaymentSource(), debtSide.repaymentTable, Paid, windowTexts, parent)
{
    // On opening, the list shows today's rows.
    opening = Opening::TodaysRows;
    audited = true;
    // SB33 is created by addButtons, then moved to the front of the row and offered again in the
    // popup as N3.
    addButtons({{"SB33", "反审"}});
    placeFirst(SB33);
    N3 = addPopupItem(QStringLiteral("N3"), QStringLiteral("反审核"), SB33);
}

// The totals stay as they were: the reversed row is still in the list.
void TRepaymentList::SB33Click()
{
    // reverseAudit is given Debts::unsettle for this side as the effect to take off the bill.
    reverseAudit([this] { Debts::unsettle(side); });
}

void TRepaymentList::SB77Click()
{
    // The search tells the sides apart only by this text: it compares st1 with the customer side's
    // repayment table.
    openQuery(Fcxfkfx1, this, [this](TFcxfkfx1* d) { d->st1->setText(side.repaymentTable); });
}

TDebtPrintForm& TRepaymentList::printForm() const { return listForm(Fdyfkfx1); }

TFfkfx1::TFfkfx1(QWidget* parent)
    : TRepaymentList(Debts::Vendor,
                     {.title = QStringLiteral("本店还款（采购付款）"),
                      .columns = {GridColumn{QStringLiteral("shbj"), QStringLiteral("审核")},
                                  GridColumn{QStringLiteral("rq"), QStringLiteral("日期")},
                                  GridColumn{QStringLiteral("dh"), QStringLiteral("欠款单号")},
                                  GridColumn{QStringLiteral("ghs"), QStringLiteral("厂商")},
                                  GridColumn{Paid, QStringLiteral("付款金额"), Qt::AlignRight},
                                  GridColumn{QStringLiteral("jsr"), QStringLiteral("经办人")},
                                  GridColumn{QStringLiteral("bz"), QStringLiteral("备注")}},
                      .legend = QStringLiteral("付款＜0：采购退款（厂商退款）"),
                      .shownNote = QStringLiteral("默认显示当天数据"),
                      .printSuffix = QStringLiteral("采购付款明细表"),
                      .partyField = QStringLiteral("ghs"),
                      .partyCaption = QStringLiteral("厂商"),
                      .amountCaption = QStringLiteral("付款")},
                     parent)
{
    bindGlobal(Ffkfx1);
}

void TFfkfx1::SB44Click()
{
    // The kind passed when adding, 本店还款, differs from the one passed when modifying, 付款.
    showDialog(Ftjfkfx1, this, [](TFtjfkfx1* d) { d->startAdding(QStringLiteral("本店还款")); });
}

void TFfkfx1::SB55Click()
{
    // The dialog opens only when requireModifiable allows the current row; startModifying then
    // loads that row's date.
    if (requireModifiable())
        showDialog(Ftjfkfx1, this, [](TFtjfkfx1* d) { d->startModifying(QStringLiteral("付款")); });
}

// The customer list shows both card number and member name, and uses the name as its party field.
TFskfx1::TFskfx1(QWidget* parent)
    : TRepaymentList(Debts::Customer,
                     {.title = QStringLiteral("顾客还款（销售收款）"),
                      .columns = {GridColumn{QStringLiteral("shbj"), QStringLiteral("审核")},
                                  GridColumn{QStringLiteral("rq"), QStringLiteral("日期")},
                                  GridColumn{QStringLiteral("dh"), QStringLiteral("欠款单号")},
                                  GridColumn{QStringLiteral("hybm"), QStringLiteral("会员卡号")},
                                  GridColumn{QStringLiteral("hymc"), QStringLiteral("会员姓名")},
                                  GridColumn{Paid, QStringLiteral("收款金额"), Qt::AlignRight},
                                  GridColumn{QStringLiteral("jsr"), QStringLiteral("经办人")},
                                  GridColumn{QStringLiteral("bz"), QStringLiteral("备注")}},
                      .legend = QStringLiteral("收款＜0：销售退款（本店退款）"),
                      .shownNote = QStringLiteral("默认显示当天数据"),
                      .printSuffix = QStringLiteral("销售收款明细表"),
                      .partyField = QStringLiteral("hymc"),
                      .partyCaption = QStringLiteral("顾客"),
                      .amountCaption = QStringLiteral("收款")},
                     parent)
{
    bindGlobal(Fskfx1);
}

void TFskfx1::SB44Click()
{
    showDialog(Ftjskfx1, this, [](TFtjskfx1* d) { d->startAdding(QStringLiteral("顾客还款")); });
}

void TFskfx1::SB55Click()
{
    if (requireModifiable())
        showDialog(Ftjskfx1, this, [](TFtjskfx1* d) { d->startModifying(QStringLiteral("收款")); });
}
