#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

// The one answer to "now"; tests set it.
namespace Clock {
QDateTime now();
QDate today();
void set(const QDateTime& fixed);   // an invalid value returns to the system clock
// Dates are stored as text "yyyy-mm-dd".
QString dateText(const QDate& d);
inline QString todayText() { return dateText(today()); }
}
