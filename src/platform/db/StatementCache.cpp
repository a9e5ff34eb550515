#include "StatementCache.h"
#include "DbError.h"
#include <sqlcipher/sqlite3.h>

StatementCache::~StatementCache() { reset(nullptr); }

void StatementCache::reset(sqlite3* db)
{
    for (const Kept& k : std::as_const(idle_))
        sqlite3_finalize(k.st);
    idle_.clear();
    db_ = db;
}

StatementCache::Lease::Lease(Lease&& other) noexcept
    : cache_(other.cache_), sql_(std::move(other.sql_)), st_(other.st_), keep_(other.keep_),
      columns_(std::move(other.columns_))
{
    other.st_ = nullptr;
}

StatementCache::Lease::~Lease()
{
    if (!st_)
        return;
    if (keep_)
        cache_->giveBack(sql_, st_, std::move(columns_));
    else
        sqlite3_finalize(st_);
}

StatementCache::Lease StatementCache::take(const QByteArray& sql, int* rest)
{
    auto it = idle_.find(sql);
    if (it != idle_.end()) {
        sqlite3_stmt* st = it->st;
        Columns columns = std::move(it->columns);
        idle_.erase(it);
        if (rest)
            *rest = int(sql.size());
        return Lease(this, sql, st, true, std::move(columns));
    }
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db_, sql.constData(), int(sql.size()), &st, &tail) != SQLITE_OK) {
        sqlite3_finalize(st);
        throw DbError::fromEngine(sqlite3_extended_errcode(db_), QString::fromUtf8(sqlite3_errmsg(db_)));
    }
    const int used = tail ? int(tail - sql.constData()) : int(sql.size());
    if (rest)
        *rest = used;
    const bool single = st && sql.mid(used).trimmed().isEmpty();
    return Lease(this, sql, st, single, Columns());
}

void StatementCache::giveBack(const QByteArray& sql, sqlite3_stmt* st, Columns&& columns)
{
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (!db_ || sqlite3_db_handle(st) != db_ || idle_.contains(sql)) {
        sqlite3_finalize(st);
        return;
    }
    if (idle_.size() >= Capacity) {
        auto oldest = idle_.begin();
        for (auto i = idle_.begin(); i != idle_.end(); ++i)
            if (i->used < oldest->used)
                oldest = i;
        sqlite3_finalize(oldest->st);
        idle_.erase(oldest);
    }
    idle_.insert(sql, {st, ++clock_, std::move(columns)});
}
