#include "LogFold.h"
#include "LogMark.h"
#include <QScopedValueRollback>
#include <sqlcipher/sqlite3.h>

LogFold::LogFold(QObject* parent) : QObject(parent)
{
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, [this] {
        if (db_)
            foldOrRetry();
    });
}

LogFold::~LogFold() { attach(nullptr); }

void LogFold::attach(sqlite3* db, int retryMs)
{
    if (db_) {
        sqlite3_wal_hook(db_, nullptr, nullptr);
        sqlite3_trace_v2(db_, 0, nullptr, nullptr);
        // Left to itself, the log must be synced at each commit again.
        sqlite3_exec(db_, "PRAGMA main.synchronous = FULL", nullptr, nullptr, nullptr);
    }
    retry_.stop();
    db_ = db;
    retryMs_ = retryMs;
    if (db_) {
        // A commit is not synced on its own: the fold right after it syncs the log before it
        // copies anything (and the file after), and a fold held back syncs the log itself. The
        // log's new start after a whole fold is synced by the engine in any case.
        sqlite3_exec(db_, "PRAGMA main.synchronous = NORMAL", nullptr, nullptr, nullptr);
        sqlite3_wal_hook(db_, &LogFold::committed, this);
        sqlite3_trace_v2(db_, SQLITE_TRACE_PROFILE, &LogFold::finished, this);
        // What a program that ended without closing left in the log goes into the file now.
        foldOrRetry();
    }
}

void LogFold::beforeChange()
{
    if (!db_)
        return;
    const QScopedValueRollback<bool> marking(marking_, true);
    LogMark::beforeChange(db_);
}

bool LogFold::fold()
{
    int logged = 0, folded = 0;
    // Passive: copies what no reader still needs from the log and never waits. The engine
    // syncs the log before and the file after, so what is folded is safe on the disk.
    const int rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, &logged, &folded);
    return rc == SQLITE_OK && folded >= logged;
}

void LogFold::foldOrRetry()
{
    if (!fold())
        retry_.start(retryMs_);
}

bool LogFold::syncLog()
{
    sqlite3_file* log = nullptr;
    return sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK && log && log->pMethods
           && log->pMethods->xSync(log, SQLITE_SYNC_NORMAL) == SQLITE_OK;
}

int LogFold::committed(void* self, sqlite3*, const char* name, int)
{
    auto* me = static_cast<LogFold*>(self);
    // Only the shop file is kept whole on its own, whatever else the connection has attached.
    if (me->marking_ || qstrcmp(name, "main") != 0 || me->fold())
        return SQLITE_OK;
    // Held back (or another connection is folding): the commit is made safe in the log, and
    // the fold is tried again. Should the disk refuse even that, the commit says so.
    me->retry_.start(me->retryMs_);
    return me->syncLog() ? SQLITE_OK : SQLITE_IOERR_FSYNC;
}

int LogFold::finished(unsigned, void* self, void*, void* nanoseconds)
{
    auto* me = static_cast<LogFold*>(self);
    // Not from inside the engine's step: the fold runs once the caller has finished.
    if (*static_cast<const sqlite3_int64*>(nanoseconds) >= LongStatementNs)
        me->retry_.start(0);
    return 0;
}
