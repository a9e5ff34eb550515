#pragma once
#include <QString>
#include <optional>

class Query;

// Document numbers: prefix + today "yyyymmdd" + a four-digit counter of the documents keyed
// in today ("XS" sales tickets over xsglz, "YF" and "YS" debt bills over yffx and ysfx).
// Every answer is empty when the day's counter would pass 9999: the caller shows
// DocumentNumber::limitMessage and gives no number.
namespace DocumentNumber {

inline const QString limitMessage = QStringLiteral("每天录入不可超过9999单！");

// The number after a stored one: its counter (characters 11 to 14) plus one, dated today.
std::optional<QString> after(const QString& prefix, const QString& storedNumber);

// Gives `query` the rows of `table` keyed in today, ordered by number, and opens it.
void openToday(Query& query, const QString& table);

// The first free number of today: opens `query` on the day's rows of `table` and continues
// from the last one ("0001" with none).
std::optional<QString> forToday(Query& query, const QString& prefix, const QString& table);

}
