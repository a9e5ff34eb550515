#pragma once
#include <QString>
#include <optional>

class Connection;

// Sales ticket numbers as several counters on one shop file take them: a number is taken once
// a header or a line holds it, so a ticket being rung up at another counter keeps its number
// as one stored there does.
namespace TicketNumber {

inline const QString Prefix = QStringLiteral("XS");

bool taken(Connection& db, const QString& dh);

// `dh` when it is free, else the first free number after it (the counter counting on, dated
// today); nothing past the day's 9999th.
std::optional<QString> firstFree(Connection& db, const QString& dh);
// The first free number after `dh`.
std::optional<QString> nextFree(Connection& db, const QString& dh);

}
