#include "Connection.h"
#include "DbError.h"
#include "Query.h"
#include "Sql.h"
#include <QFileInfo>
#include <sqlcipher/sqlite3.h>

Connection::Connection(QObject* parent) : QObject(parent) {}

Connection::~Connection()
{
    if (db_)
        sqlite3_close_v2(db_);
}

QString Connection::connectionValue(const QString& connectionString, const QString& key)
{
    for (const QString& part : connectionString.split(QLatin1Char(';'))) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString name = part.left(eq).trimmed();
        if (name.compare(key, Qt::CaseInsensitive) == 0 || name.endsWith(QLatin1Char(':') + key, Qt::CaseInsensitive))
            return part.mid(eq + 1);
    }
    return {};
}

QString Connection::makeConnectionString(const QString& file, const QString& password)
{
    return QStringLiteral("Data Source=%1;Database Password=%2").arg(file, password);
}

QString Connection::fileName() const
{
    QString f = connectionValue(ConnectionString, QStringLiteral("Data Source"));
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return f;
}

QString Connection::password() const
{
    return connectionValue(ConnectionString, QStringLiteral("Database Password"));
}

sqlite3* Connection::handle() const
{
    if (!db_)
        throw DbError(QStringLiteral("数据库未连接。"));
    return db_;
}

void Connection::Open()
{
    if (db_)
        return;
    const QString file = fileName();
    const QFileInfo info(file);
    if (!info.isFile() || info.size() == 0)
        throw DbError(QStringLiteral("找不到数据库文件“%1”。").arg(file));
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    auto fail = [&](const QString& why) {
        sqlite3_close_v2(db);
        throw DbError(why);
    };
    if (rc != SQLITE_OK)
        fail(QStringLiteral("无法打开数据库文件“%1”。").arg(file));
    const QByteArray keySql = (QStringLiteral("PRAGMA key = ") + Sql::quote(password())).toUtf8();
    if (sqlite3_exec(db, keySql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(QStringLiteral("数据库密码无效。"));
    // A wrong key or a file of another kind shows here, before anything is written.
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(QStringLiteral("不是有效的数据库文件或密码错误。"));
    sqlite3_busy_timeout(db, 2000);
    // Pages are decrypted as they are read: a large cache keeps a shop's lists in memory.
    sqlite3_exec(db, "PRAGMA cache_size = -131072", nullptr, nullptr, nullptr);
    db_ = db;
    depth_ = 0;
}

void Connection::Close()
{
    if (!db_)
        return;
    emit aboutToDisconnect();
    if (depth_ > 0)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    depth_ = 0;
    numericColumns_.clear();
}

void Connection::exec(const QString& sql)
{
    char* err = nullptr;
    if (sqlite3_exec(handle(), sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : "");
        sqlite3_free(err);
        throw DbError(msg);
    }
}

std::unique_ptr<Query> Connection::Execute(const QString& sql)
{
    auto q = std::make_unique<Query>(this);
    q->SQL.setText(sql);
    q->execute();
    return q;
}

void Connection::BeginTrans()
{
    exec(depth_ == 0 ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("SAVEPOINT t%1").arg(depth_));
    ++depth_;
}

void Connection::CommitTrans()
{
    if (depth_ == 0)
        throw DbError(QStringLiteral("没有活动的事务。"));
    exec(depth_ == 1 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE t%1").arg(depth_ - 1));
    --depth_;
}

void Connection::RollbackTrans()
{
    if (depth_ == 0)
        throw DbError(QStringLiteral("没有活动的事务。"));
    --depth_;
    if (depth_ == 0)
        exec(QStringLiteral("ROLLBACK"));
    else
        exec(QStringLiteral("ROLLBACK TO t%1; RELEASE t%1").arg(depth_));
}

bool Connection::isNumericColumn(const QString& table, const QString& column)
{
    const QString t = table.toLower();
    auto it = numericColumns_.find(t);
    if (it == numericColumns_.end()) {
        QHash<QString, bool> cols;
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = (QStringLiteral("PRAGMA table_info(") + Sql::quote(table) + ')').toUtf8();
        if (sqlite3_prepare_v2(handle(), sql.constData(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))).toLower();
                const QString type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2))).toUpper();
                cols.insert(name, type.contains(QLatin1String("INT")) || type.contains(QLatin1String("REAL"))
                                      || type.contains(QLatin1String("NUM")) || type.contains(QLatin1String("DOUB")));
            }
        }
        sqlite3_finalize(st);
        it = numericColumns_.insert(t, cols);
    }
    return it->value(column.toLower(), false);
}

void Connection::createFile(const QString& file, const QString& password)
{
    if (QFileInfo::exists(file))
        throw DbError(QStringLiteral("文件“%1”已存在。").arg(file));
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        // Writing the version gives the file its first (encrypted) page.
        const QByteArray sql = (QStringLiteral("PRAGMA key = ") + Sql::quote(password)
                                + QStringLiteral("; PRAGMA user_version = 1")).toUtf8();
        rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(db);
    if (rc != SQLITE_OK) {
        QFile::remove(file);
        throw DbError(QStringLiteral("无法创建数据库文件“%1”。").arg(file));
    }
}
