/*
 * Reopens DM1->AQkh1 on every kh row with the card and answers their count, 0 when none.
 */
#include "MemberCard.h"
#include "common/SharedQuery.h"
#include "data/DataModule.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

int MemberCard::open(const QString& card)
{
    reopen(DM1->AQkh1, {QStringLiteral("SELECT * FROM kh"), QStringLiteral("where bm=") + Sql::quote(card)});
    return DM1->AQkh1->RecordCount();
}
