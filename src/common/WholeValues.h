#pragma once
#include <QString>

// Samples as wide as the values some columns and fields exist to show whole, to size them in
// the program's font: such a column or field is at least as wide as its sample.
namespace WholeValue {
inline const QString Code = QStringLiteral("0000000000000");            // a 13-digit bar code
inline const QString TicketNumber = QStringLiteral("XS000000000000");   // "XS", the date, the day's counter
inline const QString Date = QStringLiteral("0000-00-00");
}
