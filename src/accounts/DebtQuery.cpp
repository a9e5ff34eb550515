/*
 * Runs the party search for either debt list, choosing the side from the hidden ST1 tag that the
 * list writes before showing the dialog. On search, it points rows at that side's bill query and
 * table with qk totalled, then lets the base run the search with the party conditions.
 */
#include "DebtQuery.h"
#include "Debts.h"

TFcxyffx1* Fcxyffx1 = nullptr;

namespace {
// Only the text "ysfx" means customers; any other tag, including an empty one, falls back to the
// vendor side.
bool customers(const QLabel* tag) { return tag->text() == Debts::Customer.billTable; }
}

TFcxyffx1::TFcxyffx1(QWidget* owner) : TQueryDialog({}, owner), ST1(new QLabel(this))
{
    bindGlobal(Fcxyffx1);
    ST1->setObjectName(QStringLiteral("ST1"));
    ST1->hide();
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("往来单位"));
}

void TFcxyffx1::BitBtn1Click()
{
    const Debts::Side& side = customers(ST1) ? Debts::Customer : Debts::Vendor;
    rows = {side.bills(), side.billTable, {QStringLiteral("qk")}};
    TQueryDialog::BitBtn1Click();
}

// A customer bill matches by card number or by member name.
QStringList TFcxyffx1::extraConditions() const
{
    // The card line opens the where clause and the name line joins it with or.
    if (customers(ST1))
        return {likeLine(QStringLiteral("where"), QStringLiteral("hybm"), Edit1->text()),
                likeLine(QStringLiteral("or"), QStringLiteral("hymc"), Edit1->text())};
    return {likeLine(QStringLiteral("where"), QStringLiteral("ghs"), Edit1->text())};
}
