/*
 * Writes the ticket's header row into the header query, inside the caller's transaction. A new
 * ticket appends a row; a resumed one edits its existing row, re-reading it by number if the
 * shared query has moved off it.
 */
#include "sales/Ticket.h"
#include "common/LoggedIn.h"
#include "common/types/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <stdexcept>

void Ticket::storeHeader(Query& headers, const QString& shbj) const
{
    const auto set = [&headers](const char* field, const QString& value) {
        headers.FieldByName(QLatin1String(field)).setAsString(value);
    };
    // Only a new row receives its number and today's date as kdrq, so a resumed ticket keeps its
    // own.
    if (mode == New) {
        headers.Append();
        set("shbj", shbj);
        set("dh", dh);
        set("kdrq", Clock::todayText());
    } else {
        // Another window may have moved the shared query off the resumed ticket meanwhile.
        if (headers.IsEmpty() || headers.FieldByName(QStringLiteral("dh")).AsString() != dh) {
            // The ticket is re-read by its number so that the edit never lands on another ticket's
            // row.
            headers.Close();
            headers.SQL.setText(QStringLiteral("SELECT * FROM xsglz where dh=") + Sql::quote(dh));
            headers.Open();
        }
        // The ticket was deleted meanwhile; the throw leaves the caller's transaction to undo its
        // other writes.
        if (headers.IsEmpty())
            throw std::runtime_error(QStringLiteral("销售单%1已不存在").arg(dh).toStdString());
        headers.Edit();
        set("shbj", shbj);
    }
    set("zhidan", LoggedIn::operatorName);
    set("rq", Clock::dateText(rq));
    set("jsr", jsr);
    set("hybm", hybm);
    set("hymc", hymc);
    set("bcjf", bcjf);
    set("bz", bz);
    set("hjsl", hjsl);
    set("hjje", hjje);
    // Post writes every field above at once; a failure here also propagates to the caller.
    headers.Post();
}
