#include "Leftovers.h"
#include "DatabaseFile.h"
#include "data/Schema.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/FileMaintenance.h"
#include "platform/db/LogMark.h"
#include "platform/db/StrayLog.h"
#include "platform/types/Clock.h"
#include "platform/ui/Interaction.h"
#include <QDir>
#include <sqlcipher/sqlite3.h>

namespace Leftovers {

namespace {

// The counters' work given up as each counter gives it up when its screen closes: lines
// added and never stored go, stored lines deleted and never stored come back.
constexpr const char* GiveUpUnstoredLines =
    "BEGIN EXCLUSIVE; DELETE FROM xsglc WHERE bj='dz'; UPDATE xsglc SET bj='yz' WHERE bj='ds'; COMMIT";
constexpr const char* HasUnstoredLines = "SELECT EXISTS (SELECT 1 FROM xsglc WHERE bj IN ('dz', 'ds'))";

// Answers whether the file was held alone for it. A change is marked in the log first, as every
// change of the program is: a start ended part-way leaves a log the next one knows as the
// file's own.
bool giveUpUnstoredLines(sqlite3* db)
{
    try {
        if (Connection::firstValue(db, QString::fromLatin1(HasUnstoredLines)) == QStringLiteral("1"))
            LogMark::beforeChange(db);
    } catch (const DbError&) {
        return false;
    }
    return sqlite3_exec(db, GiveUpUnstoredLines, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Before anything opens the file: the first open would fold a log that is not the file's own
// into it.
void setAsideStrayLog()
{
    const QString file = DatabaseFile::path();
    const QString aside = StrayLog::setAside(file, Schema::DatabasePassword, Clock::now().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    if (!aside.isEmpty())
        ui::warn(QStringLiteral("数据库文件“%1”旁的日志文件不属于这个数据库文件（可能是复制数据文件时留下的），其中的数据没有使用。"
                                "该日志文件已改名保存为“%2”。软件将使用数据库文件中现有的数据。")
                     .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(aside)));
}

}

bool removeAtStart()
{
    setAsideStrayLog();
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
                       && giveUpUnstoredLines(db);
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
