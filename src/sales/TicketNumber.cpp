/*
 * Checks whether a sales ticket number is in use and steps through the number series to the first
 * unused one.
 */
#include "sales/TicketNumber.h"
#include "common/DocumentNumber.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

namespace TicketNumber {

bool taken(Connection& db, const QString& dh)
{
    const QString number = Sql::quote(dh);
    return !db.Execute(QStringLiteral("select 1 from xsglz where dh=%1 union all select 1 from xsglc where dh=%1 limit 1").arg(number))->Eof();
}

std::optional<QString> firstFree(Connection& db, const QString& dh)
{
    std::optional<QString> number = dh;
    // A number is taken when a header or a line holds it; stepping stops with no number once after
    // gives none.
    while (number && taken(db, *number))
        number = DocumentNumber::after(Prefix, *number);
    return number;
}

std::optional<QString> nextFree(Connection& db, const QString& dh)
{
    const auto next = DocumentNumber::after(Prefix, dh);
    return next ? firstFree(db, *next) : std::nullopt;
}

}
