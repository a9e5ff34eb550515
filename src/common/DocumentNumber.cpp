/*
 * Builds the day's document numbers from the series prefix, today's date and a counter. forToday
 * starts after the last stored number of today, and firstFree steps the counter past every number
 * any holder table already contains. Each function answers empty once the counter passes 9999.
 */
#include "common/DocumentNumber.h"
#include "common/SharedQuery.h"
#include "platform/types/Clock.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

namespace DocumentNumber {

namespace {
std::optional<QString> numbered(const QString& prefix, int counter)
{
    // Counter 10000 yields no number, which ends the loops in firstFree and nextFree.
    if (counter > 9999)
        return std::nullopt;
    // Example: prefix "XS" with counter 7 gives "XS", today's eight date digits, then "0007".
    return prefix + Clock::today().toString(QStringLiteral("yyyyMMdd"))
        + QStringLiteral("%1").arg(counter, 4, 10, QLatin1Char('0'));
}
}

std::optional<QString> after(const QString& prefix, const QString& storedNumber)
{
    // Characters 10 to 13 follow a two-character prefix and eight date digits; a stored counter of
    // 0042 gives 43. The new number always carries today's date.
    return numbered(prefix, storedNumber.mid(10, 4).toInt() + 1);
}

void openToday(Query& query, const QString& table)
{
    reopen(&query, {QStringLiteral("SELECT * FROM ") + table, QStringLiteral("where kdrq=") + Sql::quote(Clock::todayText()),
                    QStringLiteral("order by dh")});
}

std::optional<QString> forToday(Query& query, const Series& series)
{
    openToday(query, series.table);
    std::optional<QString> number;
    if (query.IsEmpty()) {
        number = numbered(series.prefix, 1);
    } else {
        // Rows are ordered by dh, so the last row holds the day's highest counter.
        query.Last();
        number = after(series.prefix, query.FieldByName(QStringLiteral("dh")).AsString());
    }
    return number ? firstFree(*query.connection(), series, *number) : std::nullopt;
}

bool taken(Connection& db, const Series& series, const QString& dh)
{
    QStringList holding;
    for (const QString& table : series.holders)
        holding << QStringLiteral("select 1 from %1 where dh=%2").arg(table, Sql::quote(dh));
    // One query covers every holder table; an empty result means the number is free.
    return !db.Execute(holding.join(QStringLiteral(" union all ")) + QStringLiteral(" limit 1"))->Eof();
}

std::optional<QString> firstFree(Connection& db, const Series& series, const QString& dh)
{
    std::optional<QString> number = dh;
    // Walks the counter upward until a number is free or the counter passes 9999.
    while (number && taken(db, series, *number))
        number = after(series.prefix, *number);
    return number;
}

std::optional<QString> nextFree(Connection& db, const Series& series, const QString& dh)
{
    const auto next = after(series.prefix, dh);
    return next ? firstFree(db, series, *next) : std::nullopt;
}

}
