#include "MemberAccount.h"
#include "common/SharedQuery.h"
#include "data/DataModule.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

namespace MemberAccount {

Change Change::operator-() const
{
    return {.points = -points, .spending = spending ? std::optional(-*spending) : std::nullopt};
}

bool find(const QString& card, const QString& name)
{
    Query& members = *DM1->AQkh1;
    reopen(&members, {QStringLiteral("SELECT * FROM kh"), QStringLiteral("where bm=") + Sql::quote(card),
                      QStringLiteral("and mc=") + Sql::quote(name)});
    if (members.IsEmpty())
        return false;
    members.First();
    return true;
}

void credit(const Change& change)
{
    Query& member = *DM1->AQkh1;
    member.Edit();
    const Field points = member.FieldByName(QStringLiteral("zjf"));
    points.setAsCurrency(points.AsCurrency() + change.points);
    if (change.spending) {
        const Field spent = member.FieldByName(QStringLiteral("zxf"));
        spent.setAsCurrency(spent.AsCurrency() + *change.spending);
    }
    member.Post();
}

void debit(const Change& change) { credit(-change); }

}
