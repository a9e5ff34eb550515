#include "common/DocumentNumber.h"
#include "platform/types/Clock.h"
#include "platform/db/Query.h"

namespace DocumentNumber {

namespace {
std::optional<QString> numbered(const QString& prefix, int counter)
{
    if (counter > 9999)
        return std::nullopt;
    return prefix + Clock::today().toString(QStringLiteral("yyyyMMdd"))
        + QStringLiteral("%1").arg(counter, 4, 10, QLatin1Char('0'));
}
}

std::optional<QString> after(const QString& prefix, const QString& storedNumber)
{
    return numbered(prefix, storedNumber.mid(10, 4).toInt() + 1);
}

void openToday(Query& query, const QString& table)
{
    query.Close();
    query.SQL.Clear();
    query.SQL.Add(QStringLiteral("SELECT * FROM ") + table);
    query.SQL.Add(QStringLiteral("where kdrq='") + Clock::todayText() + QStringLiteral("'"));
    query.SQL.Add(QStringLiteral("order by dh"));
    query.Open();
}

std::optional<QString> forToday(Query& query, const QString& prefix, const QString& table)
{
    openToday(query, table);
    if (query.IsEmpty())
        return numbered(prefix, 1);
    query.Last();
    return after(prefix, query.FieldByName(QStringLiteral("dh")).AsString());
}

}
