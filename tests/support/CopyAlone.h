#pragma once
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sqlcipher/sqlite3.h>

// The database file alone, copied without the files beside it into a folder of its own, as a
// shop copies it to a stick, and opened there: the first value `sql` finds in the copy (the
// engine's message when it fails).
inline QString inCopyAlone(const QString& file, const QString& password, const QString& sql)
{
    QTemporaryDir elsewhere;
    const QString copy = elsewhere.filePath(QFileInfo(file).fileName());
    if (!QFile::copy(file, copy))
        return QStringLiteral("not copied");
    try {
        sqlite3* db = Connection::openKeyed(copy, password, 0);
        QString value;
        try {
            value = Connection::firstValue(db, sql);
        } catch (const DbError& e) {
            value = e.message();
        }
        sqlite3_close_v2(db);
        return value;
    } catch (const DbError& e) {
        return e.message();
    }
}
