#include "LogMark.h"
#include "DbError.h"
#include <QByteArray>
#include <QRandomGenerator>
#include <sqlcipher/sqlite3.h>

namespace LogMark {

namespace {

// The first column of the statement's first row as a number (0 without one).
int number(sqlite3* db, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    int value = 0;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        value = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return value;
}

}

void beforeChange(sqlite3* db)
{
    // Inside a transaction the mark would become part of it.
    if (!sqlite3_get_autocommit(db))
        return;
    // Another program's lock is waited for here, as the change would wait for it.
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DbError::fromEngine(db);
    const qint32 identity = number(db, Identity);
    qint32 next;
    do
        next = qint32(QRandomGenerator::system()->generate());
    while (next == identity);
    const QByteArray sql = QByteArray("PRAGMA main.user_version = ") + QByteArray::number(identity)
                           + "; PRAGMA main.application_id = " + QByteArray::number(next) + "; COMMIT";
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        const DbError refused = DbError::fromEngine(db);
        if (!sqlite3_get_autocommit(db))
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw refused;
    }
}

}
