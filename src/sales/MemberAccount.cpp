/*
 * Writes point and spending changes to a member's kh row through DM1->AQkh1. Member::open
 * positions that query, credit adds the change to the first row found, and debit credits the
 * negated change.
 */
#include "MemberAccount.h"
#include "MemberCard.h"
#include "common/SharedQuery.h"
#include "data/DataModule.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

namespace MemberAccount {

// Spending is negated only when present, so an exchange's change still leaves zxf alone after
// negation.
Change Change::operator-() const
{
    return {.points = -points, .spending = spending ? std::optional(-*spending) : std::nullopt};
}

bool Member::open() const
{
    // Without a name the card alone decides: any count above zero is accepted, even when several
    // members hold the card.
    if (!name_)
        return MemberCard::open(card_) > 0;
    reopen(DM1->AQkh1, {QStringLiteral("SELECT * FROM kh"), QStringLiteral("where bm=") + Sql::quote(card_),
                        QStringLiteral("and mc=") + Sql::quote(*name_)});
    return !DM1->AQkh1->IsEmpty();
}

bool credit(const Member& member, const Change& change)
{
    if (!member.open())
        return false;
    Query& row = *DM1->AQkh1;
    // First puts the query on the first matching row, which is the row written.
    row.First();
    row.Edit();
    const Field points = row.FieldByName(QStringLiteral("zjf"));
    points.setAsCurrency(points.AsCurrency() + change.points);
    if (change.spending) {
        const Field spent = row.FieldByName(QStringLiteral("zxf"));
        spent.setAsCurrency(spent.AsCurrency() + *change.spending);
    }
    row.Post();
    return true;
}

bool debit(const Member& member, const Change& change) { return credit(member, -change); }

}
