#pragma once
#include <QString>
#include <QStringList>
#include <optional>

class Connection;
class Query;

// Document numbers: prefix + today "yyyymmdd" + a four-digit counter of the documents keyed
// in today ("XS" sales tickets over xsglz, "YF" and "YS" debt bills over yffx and ysfx).
// Every answer is empty when the day's counter would pass 9999: the caller shows
// DocumentNumber::limitMessage and gives no number.
//
// Several programs may number documents on one shop file: a number is taken once any table
// that can hold a number of its series holds it, and the storing transaction checks it again.
namespace DocumentNumber {

inline const QString limitMessage = QStringLiteral("每天录入不可超过9999单！");

// One series of numbers.
struct Series {
    QString prefix;        // "XS"
    QString table;         // the documents whose rows keyed in today carry the day's counter on
    QStringList holders;   // every table a number of the series may stand in
};

// The number after a stored one: its counter (characters 11 to 14) plus one, dated today.
std::optional<QString> after(const QString& prefix, const QString& storedNumber);

// Gives `query` the rows of `table` keyed in today, ordered by number, and opens it.
void openToday(Query& query, const QString& table);

// The first free number of today: opens `query` on the day's rows of the series' table and
// continues from the last one ("0001" with none), past the numbers taken.
std::optional<QString> forToday(Query& query, const Series& series);

bool taken(Connection& db, const Series& series, const QString& dh);
// `dh` when it is free, else the first free number after it.
std::optional<QString> firstFree(Connection& db, const Series& series, const QString& dh);
// The first free number after `dh`.
std::optional<QString> nextFree(Connection& db, const Series& series, const QString& dh);

}
