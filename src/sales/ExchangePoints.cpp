/*
 * Carries out a points exchange and its undo on the member's kh row and the gift's zp row. Each
 * entry point first copies the exchange row into a Line. It then moves the points through
 * MemberAccount. Next it looks up the gift in zp by code, name and unit through the shared
 * DM1->AQzp1 and changes the quantity and value of the row found. When no gift matches, giveBack
 * appends a new zp row instead, so DM1->AQzp1 is left on the gift row touched.
 */
#include "ExchangePoints.h"
#include "MemberAccount.h"
#include "common/SharedQuery.h"
#include "data/DataModule.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

namespace ExchangePoints {
namespace {

struct Line {
    QString card;                    // kh.bm
    QString code, name, unit;        // the gift: zp.txm, ppgg, dw
    Currency quantity, perUnit, points;
};

// Reads each column by name. The gift's name comes from ppgg, the points per unit from jfjs and
// the exchange's points from bcjf.
Line lineOf(Query& row)
{
    const auto text = [&row](const char* field) { return row.FieldByName(QLatin1String(field)).AsString(); };
    const auto number = [&row](const char* field) { return row.FieldByName(QLatin1String(field)).AsCurrency(); };
    return {.card = text("hybm"), .code = text("txm"), .name = text("ppgg"), .unit = text("dw"),
            .quantity = number("sl"), .perUnit = number("jfjs"), .points = number("bcjf")};
}

// All three of code, name and unit must match, so a gift whose name or unit changed since the
// exchange counts as gone.
bool openGift(const Line& line)
{
    reopen(DM1->AQzp1, {QStringLiteral("SELECT * FROM zp"), QStringLiteral("where txm=") + Sql::quote(line.code),
                        QStringLiteral("and ppgg=") + Sql::quote(line.name), QStringLiteral("and dw=") + Sql::quote(line.unit)});
    return !DM1->AQzp1->IsEmpty();
}

// Works on whatever row DM1->AQzp1 stands on, so openGift must have found the gift first. The
// value je is recomputed as price times the new quantity: jg 2.50 with sl 10 and change -3 gives
// sl 7 and je 17.50.
void addStock(Currency change)
{
    Query* gift = DM1->AQzp1;
    gift->Edit();
    const Currency quantity = gift->FieldByName(QStringLiteral("sl")).AsCurrency() + change;
    gift->FieldByName(QStringLiteral("sl")).setAsCurrency(quantity);
    gift->FieldByName(QStringLiteral("je")).setAsString((gift->FieldByName(QStringLiteral("jg")).AsCurrency() * quantity).format2());
    gift->Post();
}

}

void take(Query& row)
{
    const Line line = lineOf(row);
    // The debit's answer is not checked. A member who no longer exists is skipped and the stock
    // still moves.
    MemberAccount::debit(MemberAccount::Member::ofExchange(line.card), {.points = line.points});
    if (openGift(line))
        addStock(-line.quantity);
}

AuditMark::Refusal giveBack(Query& row)
{
    const Line line = lineOf(row);
    // The member comes first: when the credit fails, the gift is never looked up and nothing is
    // written.
    if (!MemberAccount::credit(MemberAccount::Member::ofExchange(line.card), {.points = line.points}))
        return MemberAccount::NoMember;
    if (openGift(line)) {
        addStock(line.quantity);
        return {};
    }
    // No gift matches, so a new zp row takes the quantity back at price and value 0, keeping the
    // exchange's points per unit.
    Query* gift = DM1->AQzp1;
    gift->Append();
    gift->FieldByName(QStringLiteral("txm")).setAsString(line.code);
    gift->FieldByName(QStringLiteral("ppgg")).setAsString(line.name);
    gift->FieldByName(QStringLiteral("dw")).setAsString(line.unit);
    gift->FieldByName(QStringLiteral("sl")).setAsCurrency(line.quantity);
    gift->FieldByName(QStringLiteral("jg")).setAsString(QStringLiteral("0"));
    gift->FieldByName(QStringLiteral("je")).setAsString(QStringLiteral("0"));
    gift->FieldByName(QStringLiteral("jfjs")).setAsCurrency(line.perUnit);
    gift->Post();
    return {};
}

}
