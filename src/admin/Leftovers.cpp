#include "Leftovers.h"
#include "DatabaseFile.h"
#include "data/Schema.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/FileMaintenance.h"
#include <sqlcipher/sqlite3.h>

namespace Leftovers {

namespace {

// The counters' work given up as each counter gives it up when its screen closes: lines
// added and never stored go, stored lines deleted and never stored come back.
constexpr const char* GiveUpUnstoredLines =
    "BEGIN EXCLUSIVE; DELETE FROM xsglc WHERE bj='dz'; UPDATE xsglc SET bj='yz' WHERE bj='ds'; COMMIT";

}

bool removeAtStart()
{
    sqlite3* db = nullptr;
    try {
        // No lock wait: a lock held by anyone means another program is on the file.
        db = Connection::openKeyed(DatabaseFile::path(), Schema::DatabasePassword, 0);
    } catch (const DbError&) {
        return false;
    }
    // The engine keeps a shared lock on the file for as long as a program has it open, and
    // the system drops it with a program that dies: the exclusive lock is granted only while
    // no live program is on the file. In this locking mode it is then kept until the close.
    const bool alone = sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK
                       && sqlite3_exec(db, GiveUpUnstoredLines, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (alone) {
        FileMaintenance::removeWithCompanions(DatabaseFile::path() + QStringLiteral(".tmp"));
        FileMaintenance::removeScratchCopies(DatabaseFile::path());
    } else if (!sqlite3_get_autocommit(db)) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(db);
    return alone;
}

}
