#include "LogFold.h"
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

void LogFold::attach(sqlite3* db)
{
    if (db_) {
        sqlite3_wal_hook(db_, nullptr, nullptr);
        sqlite3_trace_v2(db_, 0, nullptr, nullptr);
    }
    retry_.stop();
    db_ = db;
    if (db_) {
        sqlite3_wal_hook(db_, &LogFold::committed, this);
        sqlite3_trace_v2(db_, SQLITE_TRACE_PROFILE, &LogFold::finished, this);
        // What a program that ended without closing left in the log goes into the file now.
        foldOrRetry();
    }
}

bool LogFold::fold()
{
    int logged = 0, folded = 0;
    // Passive: copies what no reader still needs from the log and never waits. The engine
    // syncs the log before and the file after, so what is folded is as safe as the commit.
    const int rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, &logged, &folded);
    return rc == SQLITE_OK && folded >= logged;
}

void LogFold::foldOrRetry()
{
    if (!fold())
        retry_.start(RetryMs);
}

int LogFold::committed(void* self, sqlite3*, const char* name, int)
{
    auto* me = static_cast<LogFold*>(self);
    // Only the shop file is kept whole on its own; an attached scratch file is not.
    // A fold that fails leaves the commit as it is, safe in the log: it is tried again.
    if (qstrcmp(name, "main") == 0)
        me->foldOrRetry();
    return SQLITE_OK;
}

int LogFold::finished(unsigned, void* self, void*, void* nanoseconds)
{
    auto* me = static_cast<LogFold*>(self);
    // Not from inside the engine's step: the fold runs once the caller has finished.
    if (*static_cast<const sqlite3_int64*>(nanoseconds) >= LongStatementNs)
        me->retry_.start(0);
    return 0;
}
