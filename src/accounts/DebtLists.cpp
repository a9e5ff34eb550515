/*
 * Sets up the two debt lists on the shared accounts list base. Each list passes its side, grid
 * columns and captions, and the base does the rest. 新增 first takes the day's number and then opens
 * the side's bill dialog with it. 修改 opens the same dialog on the current row, but only when the
 * list allows changes. 查询 opens the party search tagged with the side's bill table, and printing
 * uses the debt print form.
 */
#include "DebtLists.h"
#include "DebtBillDialog.h"
#include "DebtQuery.h"
#include "common/ControlsOff.h"
#include "common/DocumentNumber.h"
#include "common/ModalUse.h"
#include "platform/ui/Interaction.h"
#include "reports/DebtPrintForms.h"

TFyffx1* Fyffx1 = nullptr;
TFysfx1* Fysfx1 = nullptr;

namespace {
using ui::GridColumn;
// qk is the outstanding amount of a bill. The base gets it as the amount column, and the amount
// grid column is keyed on it.
const QString Owed = QStringLiteral("qk");
}

TDebtList::TDebtList(const Debts::Side& debtSide, const Texts& windowTexts, QWidget* parent)
    : TAccountsList(debtSide, debtSide.billSource(), debtSide.billTable, Owed, windowTexts, parent)
{
}

std::optional<QString> TDebtList::nextNumber()
{
    std::optional<QString> number;
    {
        // ControlsOff keeps the bound controls still while forToday moves the shared query. The
        // braces end it before the warning or recount.
        ControlsOff still(rows.query);
        number = DocumentNumber::forToday(*rows.query, side.numbers());
    }
    if (!number) {
        ui::warn(DocumentNumber::limitMessage);
        return std::nullopt;
    }
    // forToday leaves the query on today's bills, so recount brings the total up to date for those
    // rows.
    recount();
    return number;
}

void TDebtList::SB77Click()
{
    // ST1 gets the side's bill table, which is the tag TFcxyffx1 compares against to pick vendor
    // or customer search.
    openQuery(Fcxyffx1, this, [this](TFcxyffx1* d) { d->ST1->setText(side.billTable); });
}

TDebtPrintForm& TDebtList::printForm() const { return listForm(Fdyyffx1); }

// The vendor list shows and searches by ghs, the vendor name.
TFyffx1::TFyffx1(QWidget* parent)
    : TDebtList(Debts::Vendor,
                {.title = QStringLiteral("本店欠款（采购应付）"),
                 .columns = {GridColumn{QStringLiteral("rq"), QStringLiteral("日期")},
                             GridColumn{QStringLiteral("dh"), QStringLiteral("单号")},
                             GridColumn{QStringLiteral("ghs"), QStringLiteral("厂商")},
                             GridColumn{Owed, QStringLiteral("应付金额"), Qt::AlignRight},
                             GridColumn{QStringLiteral("jsr"), QStringLiteral("经办人")},
                             GridColumn{QStringLiteral("bz"), QStringLiteral("备注")}},
                 .legend = QStringLiteral("应付＜0：采购应退（厂商欠本店的款）"),
                 .shownNote = QStringLiteral("默认显示全部数据"),
                 .printSuffix = QStringLiteral("采购应付明细表"),
                 .partyField = QStringLiteral("ghs"),
                 .partyCaption = QStringLiteral("厂商"),
                 .amountCaption = QStringLiteral("应付款")},
                parent)
{
    bindGlobal(Fyffx1);
}

void TFyffx1::SB44Click()
{
    // With no number left, nextNumber has already warned, so no dialog opens.
    if (const auto number = nextNumber())
        showDialog(Ftjyffx1, this, [&](TFtjyffx1* d) { d->startAdding(QStringLiteral("本店欠款"), *number); });
}

void TFyffx1::SB55Click()
{
    // If requireModifiable refuses, nothing opens.
    if (requireModifiable())
        showDialog(Ftjyffx1, this, [](TFtjyffx1* d) { d->startModifying(QStringLiteral("应付款")); });
}

// The customer list shows both card and name, but uses hymc, the member name, as its party column.
TFysfx1::TFysfx1(QWidget* parent)
    : TDebtList(Debts::Customer,
                {.title = QStringLiteral("顾客欠款（销售应收）"),
                 .columns = {GridColumn{QStringLiteral("rq"), QStringLiteral("日期")},
                             GridColumn{QStringLiteral("dh"), QStringLiteral("单号")},
                             GridColumn{QStringLiteral("hybm"), QStringLiteral("会员卡号")},
                             GridColumn{QStringLiteral("hymc"), QStringLiteral("会员姓名")},
                             GridColumn{Owed, QStringLiteral("应收金额"), Qt::AlignRight},
                             GridColumn{QStringLiteral("jsr"), QStringLiteral("经办人")},
                             GridColumn{QStringLiteral("bz"), QStringLiteral("备注")}},
                 .legend = QStringLiteral("应收＜0：销售应退（本店欠顾客的款）"),
                 .shownNote = QStringLiteral("默认显示全部数据"),
                 .printSuffix = QStringLiteral("销售应收明细表"),
                 .partyField = QStringLiteral("hymc"),
                 .partyCaption = QStringLiteral("顾客"),
                 .amountCaption = QStringLiteral("应收款")},
                parent)
{
    bindGlobal(Fysfx1);
}

void TFysfx1::SB44Click()
{
    if (const auto number = nextNumber())
        showDialog(Ftjysfx1, this, [&](TFtjysfx1* d) { d->startAdding(QStringLiteral("顾客欠款"), *number); });
}

void TFysfx1::SB55Click()
{
    if (requireModifiable())
        showDialog(Ftjysfx1, this, [](TFtjysfx1* d) { d->startModifying(QStringLiteral("应收款")); });
}
