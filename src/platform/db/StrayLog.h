#pragma once
#include <QString>

// A write-ahead log beside a database file that may not be the file's own: left there when
// another file of that name (an older copy, another shop's file made from the same initial
// database) was put in the file's place, or copied there from another computer. The engine
// would fold its pages into the file at the first open, and the file would open no more, or
// hold another shop's sales.
namespace StrayLog {

// While no program is on the database `file`: a log beside it that would change the file is
// folded by the next open only when it proves to be the file's own: the file holds part of it
// already (a fold cut short), or its first mark (LogMark) names the identity the file holds.
// Any other such log is renamed beside the file with the date and time (`now`,
// "yyyyMMdd-HHmmss") in its name, never applied and never removed; its shared-memory index goes
// with it. Nothing is written into the file. Answers the new name, or "" when the log was left:
// none, one that changes nothing, the file's own, another program on the file, or a file that
// cannot be read alone (the connection reports it).
QString setAside(const QString& file, const QString& password, const QString& now);

}
