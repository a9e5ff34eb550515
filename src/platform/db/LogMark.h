#pragma once

struct sqlite3;

// What ties a write-ahead log to the one file it goes on from. Every change the program makes
// is preceded in the log by a mark in the file's first page: an identity drawn at random, and
// the identity the file showed until then. A log starts anew only once the file holds all of
// it, so the first mark of a log names the identity the file held when the log began; and as
// long as the file still holds it, the log follows on from this very file: not from a copy of it
// that went its own way (made from the same initial database, or copied to another counter),
// nor from an earlier state of it. Pages are encrypted with a new random vector at each write,
// so a first page that a mark left is moreover unlike any page of any other file.
namespace LogMark {

// Before a change begins on a connection outside a transaction (a transaction's begin
// included): writes a mark as a change of its own, left in the log to be folded with the
// change. A mark that cannot be written (another program's lock beyond the wait, a full disk)
// throws the DbError that refuses the change.
void beforeChange(sqlite3* db);

// On a connection: the statements that read the identity the file (with its log) shows, and
// the identity it showed before its last mark.
inline constexpr const char* Identity = "PRAGMA main.application_id";
inline constexpr const char* IdentityBefore = "PRAGMA main.user_version";

}
