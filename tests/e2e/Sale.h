#pragma once
#include <QDateTime>
#include <QString>

// The one sale of the end-to-end run: what the test puts in the fresh shop, what the driver
// types into the program, and what the test then finds in the file.
namespace Sale {
// The program's clock, set by the driver as the program starts: the sale's day.
inline const QDateTime Now(QDate(2026, 3, 15), QTime(9, 30));
inline const QString Operator = QStringLiteral("系统管理员");
inline const QString Password = QStringLiteral("681");
inline const QString Salesperson = QStringLiteral("李四");
inline const QString Code = QStringLiteral("6901234567892");
inline const QString Name = QStringLiteral("矿泉水550ml");
inline const QString Price = QStringLiteral("12.5");   // the list price, as the screen shows the total
inline const QString Stock = QStringLiteral("8");
inline const QString StockAfter = QStringLiteral("7");
}
