#pragma once
#include <QByteArray>
#include <QHash>
#include <QStringList>

struct sqlite3;
struct sqlite3_stmt;

// The compiled statements of one connection, kept by their text and reused: a statement that
// runs again and again (the lookup per keystroke, a line insert and its re-read) is compiled
// once. A statement in use is taken out of the cache and given back reset.
class StatementCache {
public:
    // What a statement's result columns are, found once per compiled statement and kept with it.
    struct Columns {
        bool known = false;
        QStringList names;
        QStringList origins;          // the table column behind each result column, "" for none
        QHash<QString, int> index;    // lower-case name -> the first column of that name
    };

    StatementCache() = default;
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // Finalizes every kept statement; from now on statements are compiled on `db`.
    void reset(sqlite3* db);

    class Lease {
    public:
        Lease(StatementCache* cache, QByteArray sql, sqlite3_stmt* st, bool keep, Columns columns)
            : cache_(cache), sql_(std::move(sql)), st_(st), keep_(keep), columns_(std::move(columns)) {}
        Lease(Lease&& other) noexcept;
        ~Lease();
        sqlite3_stmt* get() const { return st_; }
        Columns& columns() { return columns_; }

    private:
        StatementCache* cache_;
        QByteArray sql_;
        sqlite3_stmt* st_;
        bool keep_;
        Columns columns_;
    };

    // The compiled first statement of `sql`; `rest` receives the offset of the text after it
    // (the statement's length when it is the only one). Only a whole single statement is
    // kept for reuse. Throws DbError.
    Lease take(const QByteArray& sql, int* rest = nullptr);

private:
    void giveBack(const QByteArray& sql, sqlite3_stmt* st, Columns&& columns);

    struct Kept {
        sqlite3_stmt* st;
        quint64 used;
        Columns columns;
    };
    static constexpr int Capacity = 64;
    sqlite3* db_ = nullptr;
    QHash<QByteArray, Kept> idle_;
    quint64 clock_ = 0;
};
