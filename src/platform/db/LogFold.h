#pragma once
#include <QObject>
#include <QTimer>

struct sqlite3;

// Keeps the database file itself holding every committed change, as shops copy it alone:
// after each write transaction of a connection the write-ahead log is folded back into the
// file at once, without waiting for anybody. A read of another connection may hold a part
// back: a connection folding this way folds again once its own long read ends, and a part
// held back is tried again once the program has been idle for a second. The fold is what makes
// a commit safe on the disk: the log is then synced once per commit, by the fold, not twice.
class LogFold : public QObject {
    Q_OBJECT
public:
    explicit LogFold(QObject* parent = nullptr);
    ~LogFold() override;

    // Folds what the log of `db` holds now and after each commit from now on, a part held back
    // again once the program has been idle for `retryMs`; nullptr stops it (before the handle
    // closes).
    void attach(sqlite3* db, int retryMs = RetryMs);
    // Before a change begins on the connection: LogMark::beforeChange, the mark left in the
    // log until the change is folded with it.
    void beforeChange();

    // The program's idle time after which a part held back is tried again.
    static constexpr int RetryMs = 1000;
    // A statement of this connection that ran at least this long may have held back another
    // connection's fold: trying it once it ends costs a few microseconds.
    static constexpr long long LongStatementNs = 1000000;

private:
    // Folds the log into the file as far as the readers allow; answers whether all of it is in.
    bool fold();
    // Folds, and when a part is held back tries it again later.
    void foldOrRetry();
    // Syncs what the log holds to the disk; answers whether it could.
    bool syncLog();
    static int committed(void* self, sqlite3* db, const char* name, int frames);
    static int finished(unsigned type, void* self, void* statement, void* nanoseconds);

    sqlite3* db_ = nullptr;
    int retryMs_ = RetryMs;
    bool marking_ = false;   // a mark's commit is folded with the change after it
    QTimer retry_;
};
