#include "CompactDatabase.h"
#include "data/Schema.h"
#include "platform/db/DbError.h"
#include "platform/db/Sql.h"
#include "platform/device/FileOps.h"
#include <QFile>
#include <sqlcipher/sqlite3.h>

namespace {

// One connection of its own on the closed database file, for the copy only.
class RawDatabase {
public:
    RawDatabase(const QString& file, const QString& password)
    {
        // Attached files take the flags of the main one: creating is allowed for the copy, so
        // the main file is checked to exist first.
        if (!QFile::exists(file)
            || sqlite3_open_v2(QFile::encodeName(file).constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(db_);
            throw DbError(QStringLiteral("无法打开数据库文件“%1”。").arg(file));
        }
        try {
            exec(QStringLiteral("PRAGMA key = ") + Sql::quote(password));
            exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        } catch (...) {
            sqlite3_close_v2(db_);
            throw;
        }
    }
    ~RawDatabase() { sqlite3_close_v2(db_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void exec(const QString& sql)
    {
        char* err = nullptr;
        if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
            const QString message = QString::fromUtf8(err ? err : sqlite3_errmsg(db_));
            sqlite3_free(err);
            throw DbError(message);
        }
    }
    int userVersion()
    {
        sqlite3_stmt* st = nullptr;
        int version = 0;
        if (sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            version = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        return version;
    }

private:
    sqlite3* db_ = nullptr;
};

// Writes every table, index and row of `source` into a new file `target`, packed page by
// page and keyed with the same password.
void writeCompactedCopy(const QString& source, const QString& target, const QString& password)
{
    RawDatabase db(source, password);
    db.exec(QStringLiteral("ATTACH DATABASE %1 AS compacted KEY %2").arg(Sql::quote(target), Sql::quote(password)));
    db.exec(QStringLiteral("SELECT sqlcipher_export('compacted')"));
    db.exec(QStringLiteral("PRAGMA compacted.user_version = %1").arg(db.userVersion()));
    db.exec(QStringLiteral("DETACH DATABASE compacted"));
}

}

void CompactDatabase(const QString& file)
{
    const QString t = file + QStringLiteral(".tmp");
    if (!FileOps::deleteFile(t))
        throw DbError(QStringLiteral("无法删除文件“%1”。").arg(t));
    try {
        writeCompactedCopy(file, t, Schema::DatabasePassword);
    } catch (...) {
        FileOps::deleteFile(t);
        throw;
    }
    if (!FileOps::replaceFile(t, file)) {
        FileOps::deleteFile(t);
        throw DbError(QStringLiteral("无法替换数据库文件“%1”。").arg(file));
    }
}
