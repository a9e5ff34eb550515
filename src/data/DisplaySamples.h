#pragma once
#include <QString>
#include <QStringList>

// Samples as wide as the widest value a column of the shop's tables holds, by the kind of
// value it is, so that every grid column and search field showing it has room for it whole in
// the program's font (a column or field fits each sample of its column).
namespace DisplaySample {

inline const QString Code = QStringLiteral("0000000000000");   // a 13-digit bar code, a member card
// "XS", "YF" or "YS", the date and the day's counter: a ticket or a debt bill.
inline const QStringList DocumentNumbers = {QStringLiteral("XS000000000000"), QStringLiteral("YF000000000000"),
                                            QStringLiteral("YS000000000000")};
inline const QString Date = QStringLiteral("0000-00-00");
// A quantity, price or amount: negative, to ten million, with its cents.
inline const QString Amount = QStringLiteral("-0000000.00");
// A person: the walk-in customer's name is the one every walk-in ticket and debt carries.
inline const QString PersonName = QStringLiteral("无卡顾客");

// The samples of `column` as the shared query of `table` shows it (none for free texts).
QStringList of(const QString& table, const QString& column);

}
