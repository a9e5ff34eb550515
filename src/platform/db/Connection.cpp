#include "Connection.h"
#include "DbError.h"
#include "LogFold.h"
#include "Sql.h"
#include "StatementCache.h"
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <sqlcipher/sqlite3.h>

Connection::Connection(QObject* parent)
    : QObject(parent), statements_(std::make_unique<StatementCache>()), fold_(new LogFold(this))
{
}

Connection::~Connection()
{
    fold_->attach(nullptr);
    statements_->reset(nullptr);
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

sqlite3* Connection::openKeyed(const QString& file, const QString& password, int lockWaitMs, Access access)
{
    sqlite3* db = nullptr;
    // A connection is only ever used by one thread: the engine need not lock it around every
    // statement step and every value read. A name beginning with "file:" is read as a URI, as
    // a database in memory is named; the absolute path of a file never begins so.
    const int flags = SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI
                      | (access == Access::ReadOnly || access == Access::Untouched ? SQLITE_OPEN_READONLY
                         : access == Access::Create                                ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                                                   : SQLITE_OPEN_READWRITE);
    // Untouched: the file is read as it lies, without a lock or a file made beside it.
    const QByteArray name = access == Access::Untouched ? QUrl::fromLocalFile(file).toEncoded() + "?immutable=1"
                                                        : QFile::encodeName(file);
    const int rc = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
    try {
        if (rc != SQLITE_OK)
            throw DbError::fromEngine(db);
        // Before the first statement: a lock another program holds for a moment is waited for,
        // never taken for a missing or foreign file.
        sqlite3_busy_timeout(db, lockWaitMs);
        // The file format is stated, not left to the engine's defaults: an engine of a later
        // major version opens the file the same way (this engine ignores the pragma it lacks).
        const QByteArray keySql = (QStringLiteral("PRAGMA key = ") + Sql::quote(password)).toUtf8();
        if (sqlite3_exec(db, keySql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK
            || sqlite3_exec(db, "PRAGMA cipher_compatibility = 3; PRAGMA cipher_default_compatibility = 3", nullptr,
                            nullptr, nullptr) != SQLITE_OK)
            throw DbError::fromEngine(db);
        return db;
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
}

namespace {

// The write-ahead log and its index, made beside the file by the first connection to read it.
const char* const logFiles[] = {"-wal", "-shm"};

QStringList absentLogFiles(const QString& file)
{
    QStringList absent;
    for (const char* suffix : logFiles)
        if (!QFileInfo::exists(file + QLatin1String(suffix)))
            absent << file + QLatin1String(suffix);
    return absent;
}

// After an open that failed: removes the log files it made itself (`absent` before it) while
// they hold nothing. An index with content means a program may be on the file since, and then
// its log is not touched either.
void removeEmptyLogFiles(const QString& file, const QStringList& absent)
{
    const QFileInfo index(file + QStringLiteral("-shm"));
    if (index.exists() && index.size() > 0)
        return;
    for (const QString& made : absent)
        if (QFileInfo(made).exists() && QFileInfo(made).size() == 0)
            QFile::remove(made);
}

}

void Connection::Open()
{
    if (db_)
        return;
    const QString file = fileName();
    const QFileInfo info(file);
    if (!info.isFile() || info.size() == 0)
        throw DbError(QStringLiteral("找不到数据库文件“%1”。").arg(file), DbError::Kind::NotFound);
    // Every save would fail on a file, or beside it its log, that this user cannot write.
    if (!info.isWritable() || !QFileInfo(info.absolutePath()).isWritable())
        throw DbError(QStringLiteral("数据文件“%1”或它所在的文件夹不能写入（只读或没有写入权限）。").arg(file),
                      DbError::Kind::ReadOnly);
    const QStringList absent = absentLogFiles(file);
    sqlite3* db = openKeyed(file, password(), LockWaitMs);
    try {
        // A wrong key or a file of another kind shows here, before anything is written; so does
        // a disk that is full or refuses writes (the log and its index beside the file are made
        // now), which says nothing about the file.
        if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
            const DbError e = DbError::fromEngine(db);
            if (e.kind() == DbError::Kind::Busy || e.kind() == DbError::Kind::DiskFull || e.kind() == DbError::Kind::Io)
                throw e;
            throw DbError(QStringLiteral("不是有效的数据库文件或密码错误。"), DbError::Kind::NotADatabase, e.detail());
        }
        if (sqlite3_db_readonly(db, "main") == 1)
            throw DbError::fromEngine(SQLITE_READONLY, QStringLiteral("attempt to write a readonly database"));
        // Readers (a long statistics) never block the counter's writes.
        // (The log lies beside the file: a folder that cannot be written refuses it.)
        QString mode;
        try {
            mode = firstValue(db, QStringLiteral("PRAGMA journal_mode = WAL"));
        } catch (const DbError& e) {
            if (e.kind() == DbError::Kind::Busy)
                throw;
            mode = e.detail();
        }
        if (mode.compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            throw DbError::fromEngine(SQLITE_READONLY, mode);
        // Pages are decrypted as they are read: a large cache keeps a shop's lists in memory.
        run(db, QStringLiteral("PRAGMA cache_size = -131072"));
    } catch (const DbError& e) {
        sqlite3_close_v2(db);
        // A failed start leaves the folder as it found it; a program that holds the file may
        // be about to write into a log that is still empty.
        if (e.kind() != DbError::Kind::Busy)
            removeEmptyLogFiles(file, absent);
        throw;
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    db_ = db;
    depth_ = 0;
    used_.clear();
    statements_->reset(db_);
    fold_->attach(db_, FoldRetryMs);
}

void Connection::Close()
{
    if (!db_)
        return;
    emit aboutToDisconnect();
    if (depth_ > 0)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    fold_->attach(nullptr);
    statements_->reset(nullptr);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    depth_ = 0;
    used_.clear();
    numericColumns_.clear();
}

void Connection::run(sqlite3* db, const QString& sql)
{
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DbError::fromEngine(db);
}

QString Connection::firstValue(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        throw DbError::fromEngine(db);
    const int rc = sqlite3_step(st);
    const QString value = rc == SQLITE_ROW ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))
                                           : QString();
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw DbError::fromEngine(db);
    return value;
}

void Connection::noteQueryUse(TransactionUser* query)
{
    if (depth_ == 0)
        return;
    auto& level = used_.back();
    if (std::find(level.begin(), level.end(), query) == level.end())
        level.emplace_back(query);
}

void Connection::beforeChange()
{
    if (depth_ == 0)
        fold_->beforeChange();
}

void Connection::BeginTrans()
{
    beforeChange();
    run(handle(), depth_ == 0 ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("SAVEPOINT t%1").arg(depth_));
    ++depth_;
    used_.emplace_back();
}

void Connection::CommitTrans()
{
    if (depth_ == 0)
        throw DbError(QStringLiteral("没有活动的事务。"));
    run(handle(), depth_ == 1 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE t%1").arg(depth_ - 1));
    --depth_;
    // What an inner level read or wrote is now part of the level around it.
    std::vector<QPointer<TransactionUser>> done = std::move(used_.back());
    used_.pop_back();
    for (const auto& q : done)
        if (q)
            noteQueryUse(q);
}

void Connection::RollbackTrans()
{
    if (depth_ == 0)
        throw DbError(QStringLiteral("没有活动的事务。"));
    --depth_;
    std::vector<QPointer<TransactionUser>> undone = std::move(used_.back());
    used_.pop_back();
    const bool rolledBack = depth_ == 0 ? sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK
                                        : sqlite3_exec(db_, QStringLiteral("ROLLBACK TO t%1; RELEASE t%1").arg(depth_).toUtf8().constData(),
                                                       nullptr, nullptr, nullptr) == SQLITE_OK;
    const DbError failure = rolledBack ? DbError(QString()) : DbError::fromEngine(db_);
    // Each query shows the stored rows again; inside an outer level they stay known to it.
    for (const auto& q : undone)
        if (q) {
            q->reloadAfterRollback();
            noteQueryUse(q);
        }
    if (!rolledBack)
        throw failure;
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
    try {
        sqlite3* db = openKeyed(file, password, 0, Access::Create);
        // Writing the version gives the file its first (encrypted) page.
        const int rc = sqlite3_exec(db, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
        if (rc != SQLITE_OK)
            throw DbError(QString());
    } catch (const DbError&) {
        QFile::remove(file);
        throw DbError(QStringLiteral("无法创建数据库文件“%1”。").arg(file));
    }
}
