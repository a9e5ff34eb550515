#include "DisplaySamples.h"
#include "Schema.h"
#include <QSet>

namespace DisplaySample {

namespace {

// Every column that holds a number in some table, and the sums the statistics name.
QSet<QString> numberColumns()
{
    QSet<QString> numbers{QStringLiteral("zsl"), QStringLiteral("zje"), QStringLiteral("zcb"), QStringLiteral("zmaoli"),
                          QStringLiteral("sltc"), QStringLiteral("jetc"), QStringLiteral("ztc")};
    for (const Schema::TableDef& t : Schema::tables())
        for (const Schema::Column& c : t.columns)
            if (c.numeric)
                numbers.insert(c.name);
    return numbers;
}

}

QStringList of(const QString& table, const QString& column)
{
    static const QSet<QString> numbers = numberColumns();
    static const QSet<QString> dates{QStringLiteral("rq"), QStringLiteral("kdrq"), QStringLiteral("kkrq")};
    static const QSet<QString> people{QStringLiteral("hymc"), QStringLiteral("jsr")};
    // The employees' dh and bm are a telephone and a department; the members' bm and mc are
    // the card and the name.
    const bool employees = table == QLatin1String("yg"), members = table == QLatin1String("kh");
    if (column == QLatin1String("txm") || column == QLatin1String("hybm") || (members && column == QLatin1String("bm")))
        return {Code};
    if (column == QLatin1String("dh") && !employees)
        return DocumentNumbers;
    if (dates.contains(column))
        return {Date};
    if (numbers.contains(column))
        return {Amount};
    if (people.contains(column) || (members && column == QLatin1String("mc")))
        return {PersonName};
    return {};
}

}
