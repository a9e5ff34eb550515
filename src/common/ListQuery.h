#pragma once
#include <QString>
#include <QStringList>

class Query;

// What a list shows of its table: the rows of its shared query in its order, and the sums
// of its total fields. A list window and its query dialog run the same ListQuery.
struct ListQuery {
    Query* query = nullptr;
    QString table;                                  // "cgfx"
    QStringList totals = {};                        // summed fields, e.g. {"sl", "je"}
    QString orderLine = QStringLiteral("order by id");

    QString selectLine() const { return QStringLiteral("SELECT * FROM ") + table; }
    QString totalsLine() const;                     // "SELECT sum(sl),sum(je) FROM cgfx"

    // With the grids still: the totals over the conditions (when the list has totals),
    // then the rows over the same conditions in the list's order. Answers the sums in
    // their shortest general form ("0" when nothing matched).
    QStringList open(const QStringList& conditions = {}) const;
    // Sums of the total fields over every row of the open query, walked from the first;
    // the cursor is left after the last row.
    QStringList sumRows() const;
    // The same sums read in place: the cursor stays on its row, which may be another window's
    // (the query is shared). A total field the rows lack counts 0; a closed query sums to 0.
    QStringList sumsInPlace() const;
};

// A condition line on a typed text: prefix ("where"/"and") + column + " like '%text%'",
// the text quoted so that a quote mark in it cannot break the statement.
QString likeLine(const QString& prefix, const QString& column, const QString& text);
// prefix + " rq>='from'and rq<='to'" (prefix "and", or "where" when it is the only condition;
// lists dated by another column name it)
QString dateRangeLine(const QString& prefix, const QString& from, const QString& to,
                      const QString& column = QStringLiteral("rq"));
// "where rq='today'"
QString todayLine();
