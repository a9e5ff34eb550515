#pragma once
#include <QHash>
#include <QObject>
#include <QString>
#include <memory>

struct sqlite3;
class Query;

// The single database connection: an SQLCipher file keyed with the database password.
// The connection string names the file ("Data Source=") and the key ("Database Password=").
class Connection : public QObject {
    Q_OBJECT
public:
    explicit Connection(QObject* parent = nullptr);
    ~Connection() override;

    QString ConnectionString;

    // Opens the existing file named by the connection string. A missing file, another
    // password or a file that is no such database throws DbError and writes nothing.
    void Open();
    void Close();
    bool Connected() const { return db_ != nullptr; }
    void setConnected(bool on) { on ? Open() : Close(); }

    // Runs one statement. A statement with a result comes back as an open query whose Eof
    // says whether it found a row; any other statement comes back closed.
    std::unique_ptr<Query> Execute(const QString& sql);

    // Nested transactions: the outermost level commits or rolls back, inner ones are savepoints.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    int transactionDepth() const { return depth_; }

    QString fileName() const;
    QString password() const;
    sqlite3* handle() const;

    // Whether a table's column is numeric (REAL or INTEGER), by name, case-insensitive.
    bool isNumericColumn(const QString& table, const QString& column);

    // A value from the connection string, such as "Data Source".
    static QString connectionValue(const QString& connectionString, const QString& key);
    static QString makeConnectionString(const QString& file, const QString& password);
    // Makes a new, empty database file keyed with the password; never touches an existing file.
    static void createFile(const QString& file, const QString& password);

signals:
    void aboutToDisconnect();

private:
    void exec(const QString& sql);
    sqlite3* db_ = nullptr;
    int depth_ = 0;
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
