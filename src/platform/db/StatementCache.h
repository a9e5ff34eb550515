#pragma once
#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <memory>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The compiled statements of one connection, kept by their text and reused: a statement that
// runs again and again (the lookup per keystroke, a line insert and its re-read) is compiled
// once. A statement in use is lent out and given back reset.
class StatementCache {
public:
    // What a statement's result columns are, found once per compiled statement and kept with it
    // (and with every query that read its rows).
    struct Columns {
        QStringList names;
        QStringList origins;          // the table column behind each result column, "" for none
        QStringList lowered;          // the names in lower case
        std::vector<bool> numeric;    // a number column of the table behind the result
        QHash<QByteArray, QByteArray> writes;   // the write statements built over these columns
    };

private:
    struct Entry {
        sqlite3_stmt* st = nullptr;
        quint64 used = 0;
        bool lent = false;
        std::shared_ptr<Columns> columns;
    };

public:
    StatementCache() = default;
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // Finalizes every kept statement; from now on statements are compiled on `db`.
    void reset(sqlite3* db);

    class Lease {
    public:
        Lease(Lease&& other) noexcept;
        ~Lease();
        sqlite3_stmt* get() const { return st_; }
        std::shared_ptr<Columns>& columns() { return entry_ ? entry_->columns : own_; }

    private:
        friend class StatementCache;
        Lease(StatementCache* cache, sqlite3_stmt* st, Entry* entry) : cache_(cache), st_(st), entry_(entry), generation_(cache->generation_) {}
        StatementCache* cache_;
        sqlite3_stmt* st_;
        Entry* entry_;          // the cache's own entry, or none for a statement not kept
        quint64 generation_;
        std::shared_ptr<Columns> own_;
    };

    // The compiled first statement of `sql`; `rest` receives the offset of the text after it
    // (the statement's length when it is the only one). Only a whole single statement is
    // kept for reuse. Throws DbError.
    Lease take(const QByteArray& sql, int* rest = nullptr);

private:
    struct Hash {
        size_t operator()(const QByteArray& b) const { return qHash(b); }
    };
    static constexpr size_t Capacity = 64;
    sqlite3* db_ = nullptr;
    std::unordered_map<QByteArray, Entry, Hash> kept_;
    quint64 clock_ = 0;
    quint64 generation_ = 0;   // changes when the kept statements are finalized
};
