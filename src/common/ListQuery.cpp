/*
 * Builds the statements behind a list's query and sums its total fields in three ways: by a sum
 * statement run before the rows are fetched, by walking every row, or by reading rows by index
 * without moving the cursor. The free helpers build condition lines with their text quoted.
 */
#include "ListQuery.h"
#include "ControlsOff.h"
#include "SharedQuery.h"
#include "platform/types/Clock.h"
#include "platform/db/Sql.h"
#include <vector>

QString ListQuery::totalsLine() const
{
    QStringList sums;
    for (const QString& f : totals)
        sums << QStringLiteral("sum(%1)").arg(f);
    return QStringLiteral("SELECT %1 FROM %2").arg(sums.join(QLatin1Char(',')), table);
}

QStringList ListQuery::open(const QStringList& conditions) const
{
    ControlsOff still(query);
    QStringList sums;
    if (!totals.isEmpty()) {
        // The sum statement runs on the same query object, so its one row is read out before the
        // query is reopened for the list's rows. For example, totals {"sl", "je"} on "cgfx" run
        // "SELECT sum(sl),sum(je) FROM cgfx" with the conditions, and fields 0 and 1 give the two
        // sums.
        reopen(query, QStringList{totalsLine()} + conditions);
        for (int i = 0; i < totals.size(); ++i)
            sums << query->Fields(i).AsCurrency().general();
    }
    // The conditions come before the order line, so both statements filter the same rows.
    reopen(query, QStringList{selectLine()} + conditions + QStringList{orderLine});
    return sums;
}

QStringList ListQuery::sumRows() const
{
    std::vector<int> columns;
    // Each field's column index is looked up once, before the walk.
    for (const QString& f : totals)
        columns.push_back(query->fieldIndex(f));
    std::vector<Currency> sums(columns.size());
    ControlsOff still(query);
    for (query->First(); !query->Eof(); query->Next())
        for (size_t i = 0; i < columns.size(); ++i)
            sums[i] += query->Fields(columns[i]).AsCurrency();
    QStringList out;
    for (const Currency& s : sums)
        out << s.general();
    return out;
}

QStringList ListQuery::sumsInPlace() const
{
    QStringList out;
    for (const QString& f : totals) {
        Currency sum;
        // A closed query, or a field the rows lack (index -1), leaves that sum at its default
        // value.
        if (const int column = query->Active() ? query->fieldIndex(f) : -1; column >= 0)
            for (int row = 0; row < query->RecordCount(); ++row)
                sum += query->currencyAt(row, column);
        out << sum.general();
    }
    return out;
}

QString likeLine(const QString& prefix, const QString& column, const QString& text)
{
    return QStringLiteral("%1 %2 like %3").arg(prefix, column, Sql::quote(QLatin1Char('%') + text + QLatin1Char('%')));
}

QString dateRangeLine(const QString& prefix, const QString& from, const QString& to, const QString& column)
{
    return QStringLiteral("%1 %2>=%3and %2<=%4").arg(prefix, column, Sql::quote(from), Sql::quote(to));
}

QString todayLine() { return QStringLiteral("where rq=") + Sql::quote(Clock::todayText()); }
