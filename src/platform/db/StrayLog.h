#pragma once
#include <QString>

// A write-ahead log beside a database file that is not the file's own: left there when another
// file of that name (an older copy, another computer's file) was put in the file's place. The
// engine would fold its pages into the file at the first open, and the file would never open
// again.
namespace StrayLog {

// While no program is on the database `file`: a log beside it whose pages do not authenticate
// under the file's key, or with which the file fails the engine's check while the file alone
// passes it, is renamed beside the file with the date and time (`now`, "yyyyMMdd-HHmmss") in
// its name, never applied and never removed; its shared-memory index goes with it. Answers the
// new name, or "" when the log was left: none, the file's own (folded in by the next open as
// ever), another program on the file, or the file damaged itself.
// A log all of whose pages are in the file already changes nothing and is not checked further:
// that is what a program ended by a kill or a power cut leaves, and so what a start finds.
QString setAside(const QString& file, const QString& password, const QString& now);

}
