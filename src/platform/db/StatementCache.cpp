/*
 * Keeps compiled statements by their text and lends each one out to one lease at a time. A
 * returned lease resets and unbinds its statement for reuse, unless the statement was never kept
 * or the cache was reset after the lease was taken, in which case it is finalized. A text holding
 * several statements, or one whose kept copy is already lent, is compiled into a statement that is
 * not kept. When the cache is full, the least recently used unlent entry makes room.
 */
#include "StatementCache.h"
#include "DbError.h"
#include <sqlcipher/sqlite3.h>

StatementCache::~StatementCache() { reset(nullptr); }

void StatementCache::reset(sqlite3* db)
{
    // A statement still lent out is finalized by its lease.
    for (auto& [sql, entry] : kept_)
        if (!entry.lent)
            sqlite3_finalize(entry.st);
    kept_.clear();
    // Raising the generation makes leases still out finalize their statements instead of handing
    // them back to entries that are gone.
    ++generation_;
    db_ = db;
}

StatementCache::Lease::Lease(Lease&& other) noexcept
    : cache_(other.cache_), st_(other.st_), entry_(other.entry_), generation_(other.generation_), own_(std::move(other.own_))
{
    other.st_ = nullptr;
    other.entry_ = nullptr;
}

StatementCache::Lease::~Lease()
{
    if (!st_)
        return;
    if (entry_ && generation_ == cache_->generation_) {
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
        entry_->lent = false;
    } else {
        sqlite3_finalize(st_);
    }
}

StatementCache::Lease StatementCache::take(const QByteArray& sql, int* rest)
{
    auto it = kept_.find(sql);
    if (it != kept_.end() && !it->second.lent) {
        it->second.lent = true;
        it->second.used = ++clock_;
        if (rest)
            *rest = int(sql.size());
        return Lease(this, it->second.st, &it->second);
    }
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db_, sql.constData(), int(sql.size()), &st, &tail) != SQLITE_OK) {
        sqlite3_finalize(st);
        throw DbError::fromEngine(sqlite3_extended_errcode(db_), QString::fromUtf8(sqlite3_errmsg(db_)));
    }
    // For "select 1; select 2" the tail lies past the semicolon, so used is 9.
    const int used = tail ? int(tail - sql.constData()) : int(sql.size());
    if (rest)
        *rest = used;
    const bool single = st && sql.mid(used).trimmed().isEmpty();
    if (!single || it != kept_.end())
        return Lease(this, st, nullptr);
    if (kept_.size() >= Capacity) {
        auto oldest = kept_.end();
        for (auto i = kept_.begin(); i != kept_.end(); ++i)
            if (!i->second.lent && (oldest == kept_.end() || i->second.used < oldest->second.used))
                oldest = i;
        // When every kept statement is lent out, the new one is handed out without being kept.
        if (oldest == kept_.end())
            return Lease(this, st, nullptr);
        sqlite3_finalize(oldest->second.st);
        kept_.erase(oldest);
    }
    Entry& entry = kept_[sql];
    // The new entry starts lent, since it goes out with this lease.
    entry = {st, ++clock_, true, {}};
    return Lease(this, st, &entry);
}
