#pragma once
#include "ProgramFolderFixture.h"
#include "admin/DatabaseFile.h"
#include <QDir>
#include <QFileInfo>
#include <functional>
#include <stdexcept>
#include <signal.h>
#include <sqlcipher/sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

// Another program on the shop file: `work` runs in a forked process and calls `step()` after
// each unit of work it has finished (committed, written). The process is killed at the latest
// when this object goes. Fork only while this process has no connection to the file open: the
// engine's lock bookkeeping must not be shared between the two.
class ForkedProgram {
public:
    using Work = std::function<void(const std::function<void()>& step)>;

    explicit ForkedProgram(const Work& work)
    {
        int fds[2];
        if (pipe(fds) != 0)
            throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            int status = 0;
            try {
                work([&] {
                    if (write(fds[1], "x", 1) != 1)
                        _exit(3);
                });
            } catch (...) {
                status = 2;
            }
            _exit(status);
        }
        close(fds[1]);
        fd_ = fds[0];
    }
    ~ForkedProgram()
    {
        if (pid_ > 0)
            kill();
        close(fd_);
    }
    ForkedProgram(const ForkedProgram&) = delete;
    ForkedProgram& operator=(const ForkedProgram&) = delete;

    // Waits until `n` steps are finished in all; false when the program ended before.
    bool waitForSteps(int n)
    {
        char c;
        while (steps_ < n) {
            if (read(fd_, &c, 1) != 1)
                return false;
            ++steps_;
        }
        return true;
    }
    // Kills the program wherever it is and answers how many steps it had finished.
    int kill()
    {
        ::kill(pid_, SIGKILL);
        finish();
        return steps_;
    }
    // Waits for the program to end; answers its exit status, or -1 when it was killed.
    int wait() { return finish(); }
    int steps() const { return steps_; }

private:
    int finish()
    {
        char c;
        while (read(fd_, &c, 1) == 1)
            ++steps_;
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    int steps_ = 0;
};

// The shop file in write-ahead-log mode, as the program keeps it, with the checks the
// maintenance tests make on database files from outside the program.
class SharedFileFixture : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        ASSERT_EQ(value(DatabaseFile::path(), QStringLiteral("PRAGMA journal_mode = WAL"), SQLITE_OPEN_READWRITE), QStringLiteral("wal"));
    }

    // Some tens of megabytes of sales lines, so that copying and checking the file takes a while.
    void fillSales()
    {
        ASSERT_EQ(value(DatabaseFile::path(),
                        QStringLiteral("with recursive n(i) as (select 1 union all select i+1 from n where i<100000) "
                                       "insert into xsfx (rq, txm, ppgg, sl, je, dh) select '2026-12-12', printf('69%011d', i), "
                                       "printf('商品%d号%.150c', i, '-'), i % 7, i % 13, printf('XS%08d', i / 3) from n"),
                        SQLITE_OPEN_READWRITE),
                  QString());
    }
    // What fillSales wrote, as a file holds it.
    static QString sales(const QString& file) { return value(file, QStringLiteral("select count(*) || '/' || sum(je) from xsfx")); }

    // The first value of a statement run on a connection of its own to `file` (read-only
    // unless told), or the engine's error text.
    static QString value(const QString& file, const QString& statement, int flags = SQLITE_OPEN_READONLY)
    {
        sqlite3* db = nullptr;
        QString out;
        if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, flags, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 5000);
            const QByteArray key = QStringLiteral("PRAGMA key = '%1'").arg(Schema::DatabasePassword).toUtf8();
            sqlite3_exec(db, key.constData(), nullptr, nullptr, nullptr);
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, statement.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
                const int rc = sqlite3_step(st);
                out = rc == SQLITE_ROW ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) : QString();
                if (rc != SQLITE_ROW && rc != SQLITE_DONE)
                    out = QString::fromUtf8(sqlite3_errmsg(db));
            } else {
                out = QString::fromUtf8(sqlite3_errmsg(db));
            }
            sqlite3_finalize(st);
        }
        sqlite3_close_v2(db);
        return out;
    }
    // Whether the file is whole by the engine's own check.
    static bool whole(const QString& file) { return value(file, QStringLiteral("PRAGMA integrity_check")) == QStringLiteral("ok"); }
    // The files of the folder of `file` whose names start with its name, itself included.
    static QStringList withCompanions(const QString& file)
    {
        const QFileInfo info(file);
        return info.dir().entryList({info.fileName() + QLatin1Char('*')}, QDir::Files, QDir::Name);
    }
};
