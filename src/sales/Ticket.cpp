#include "sales/Ticket.h"
#include "common/LoggedIn.h"
#include "common/types/Clock.h"
#include "platform/db/Query.h"

void Ticket::storeHeader(Query& headers, const QString& shbj) const
{
    const auto set = [&headers](const char* field, const QString& value) {
        headers.FieldByName(QLatin1String(field)).setAsString(value);
    };
    if (mode == New) {
        headers.Append();
        set("shbj", shbj);
        set("dh", dh);
        set("kdrq", Clock::todayText());
    } else {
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
    headers.Post();
}
