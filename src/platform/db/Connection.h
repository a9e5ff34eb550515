#pragma once
#include "LogFold.h"
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

struct sqlite3;
class Query;
class StatementCache;

// What reads or writes through a connection and must show the stored rows again when the
// transaction it worked in rolls back: a query.
class TransactionUser : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The pending edit or insert dropped and the rows read again.
    virtual void reloadAfterRollback() = 0;
};

// The single database connection: an SQLCipher file keyed with the database password.
// The connection string names the file ("Data Source=") and the key ("Database Password=").
class Connection : public QObject {
    Q_OBJECT
public:
    explicit Connection(QObject* parent = nullptr);
    ~Connection() override;

    QString ConnectionString;
    // How long a statement waits for another program's lock before it gives up.
    int LockWaitMs = 10000;
    // How long the program is idle before a fold of the log that another program's read held
    // back is tried again.
    int FoldRetryMs = LogFold::RetryMs;

    // Opens the existing file named by the connection string, in write-ahead-log mode; the log
    // is folded back into the file after each commit: a committed change is safe on the disk
    // when the commit returns, and in the file alone once no other read holds the fold back
    // (at the latest FoldRetryMs after that read ends). A missing file, another
    // password, a file that is no such database or one that cannot be written throws DbError
    // and writes nothing; so does a file another program holds beyond the lock wait (a DbError
    // of kind Busy) and a disk that is full or refuses writes (DiskFull or Io).
    void Open();
    void Close();
    bool Connected() const { return db_ != nullptr; }

    // Runs one statement. A statement with a result comes back as an open query whose Eof
    // says whether it found a row; any other statement comes back closed. Made by the query
    // (beside Query::execute): the connection itself works below queries.
    std::unique_ptr<Query> Execute(const QString& sql);

    // Nested transactions: the outermost level commits or rolls back, inner ones are savepoints.
    // A rollback makes every query that read or wrote inside the undone part drop its pending
    // edit and read its rows again, so no window shows, or later writes, what was undone.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    int transactionDepth() const { return depth_; }
    // Called by a query that reads or writes: inside a transaction it is re-read on rollback.
    void noteQueryUse(TransactionUser* query);
    // Called by a query before a statement that changes the file: outside a transaction the
    // log is first marked with the file's identity (LogMark::beforeChange); throws the DbError
    // that refuses the change when it cannot be.
    void beforeChange();

    QString fileName() const;
    QString password() const;
    sqlite3* handle() const;
    StatementCache& statements() { return *statements_; }

    // Whether a table's column is numeric (REAL or INTEGER), by name, case-insensitive.
    bool isNumericColumn(const QString& table, const QString& column);

    // A value from the connection string, such as "Data Source".
    static QString connectionValue(const QString& connectionString, const QString& key);
    static QString makeConnectionString(const QString& file, const QString& password);
    // Makes a new, empty database file keyed with the password; never touches an existing file.
    static void createFile(const QString& file, const QString& password);
    // Opens a file with the key and the settings every connection of this program uses (lock
    // wait first, the cipher's file format stated, also for files attached to it); answers
    // the handle or throws DbError. Nothing is read yet: a wrong key shows at the first read.
    // Untouched reads the file alone as it lies (no lock, no log or index made beside it, a log
    // left beside it not read): for a look at a file on a disk that refuses writes.
    enum class Access { ReadWrite, ReadOnly, Create, Untouched };
    static sqlite3* openKeyed(const QString& file, const QString& password, int lockWaitMs,
                              Access access = Access::ReadWrite);
    // On such a handle: runs statements, or answers the first column of the first row of one
    // ("" without a row). A failure throws the engine's DbError.
    static void run(sqlite3* db, const QString& sql);
    static QString firstValue(sqlite3* db, const QString& sql);

signals:
    void aboutToDisconnect();

private:
    sqlite3* db_ = nullptr;
    int depth_ = 0;
    std::vector<std::vector<QPointer<TransactionUser>>> used_;   // per open transaction level
    std::unique_ptr<StatementCache> statements_;
    LogFold* fold_;
    QHash<QString, QHash<QString, bool>> numericColumns_;
};

// Runs a multi-row change as one unit: commit() keeps it, leaving the scope without it
// rolls everything back.
class Transaction {
public:
    explicit Transaction(Connection& c) : c_(c) { c_.BeginTrans(); }
    ~Transaction() { if (!done_) try { c_.RollbackTrans(); } catch (...) {} }
    void commit() { c_.CommitTrans(); done_ = true; }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Connection& c_;
    bool done_ = false;
};
