#include "CopyAlone.h"
#include "DiskWatch.h"
#include "db_fixture.h"
#include "platform/db/LogFold.h"
#include <QFile>
#include <QTest>
#include <sqlcipher/sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

QByteArray bytes(const QString& file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST_F(DbFixture, ConnectRefusesBadFilesAndChangesNothing)
{
    conn.Close();
    const QString other = QDir(dir.path()).filePath("other.db");
    const QString missing = QDir(dir.path()).filePath("missing.db");
    QFile junk(other);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    const QString empty = QDir(dir.path()).filePath("empty.db");
    QFile(empty).open(QIODevice::WriteOnly);

    struct Case { QString file, password; } cases[] = {
        {missing, "secret"}, {file, "wrong"}, {other, "secret"}, {empty, "secret"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString() + " / " + c.password.toStdString());
        const bool existed = QFile::exists(c.file);
        const QByteArray before = existed ? bytes(c.file) : QByteArray();
        Connection bad;
        bad.ConnectionString = Connection::makeConnectionString(c.file, c.password);
        EXPECT_THROW(bad.Open(), DbError);
        EXPECT_FALSE(bad.Connected());
        EXPECT_EQ(QFile::exists(c.file), existed);
        if (existed) {
            EXPECT_EQ(bytes(c.file), before);
        }
    }
}

TEST_F(DbFixture, FileIsEncrypted)
{
    exec("insert into yhsz values('明文可见','681')");
    conn.Close();
    const QByteArray raw = bytes(file);
    EXPECT_FALSE(raw.startsWith("SQLite format 3"));
    EXPECT_FALSE(raw.contains(QStringLiteral("明文可见").toUtf8()));
}

// Another program on the same file that holds it wholly: nobody else reads or writes meanwhile.
struct ExclusiveHolder {
    explicit ExclusiveHolder(const QString& file)
    {
        db = Connection::openKeyed(file, QStringLiteral("secret"), 0);
        sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    }
    void release()
    {
        if (db)
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
        db = nullptr;
    }
    ~ExclusiveHolder() { release(); }
    sqlite3* db = nullptr;
};

TEST_F(DbFixture, TheFileIsOpenedWithAWriteAheadLog)
{
    EXPECT_EQ(scalar("PRAGMA journal_mode"), "wal");
}

// Sees the engine pause while it waits for a lock: a copy of the default file-system layer,
// made the default while it lives, that reports each pause before it takes it.
class PauseWatch {
public:
    PauseWatch() : base_(sqlite3_vfs_find(nullptr)), watched_(*base_)
    {
        watched_.zName = "pausewatch";
        watched_.pNext = nullptr;
        watched_.xSleep = &PauseWatch::sleep;
        current = this;
        sqlite3_vfs_register(&watched_, 1);
    }
    ~PauseWatch()
    {
        sqlite3_vfs_unregister(&watched_);
        current = nullptr;
    }
    // Blocks until the engine has paused, or until `stop()`; answers whether it paused.
    bool awaitPause()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return paused_ || stopped_; });
        return paused_;
    }
    void stop() { note(stopped_); }

private:
    static int sleep(sqlite3_vfs*, int microseconds)
    {
        current->note(current->paused_);
        return current->base_->xSleep(current->base_, microseconds);
    }
    void note(bool& flag)
    {
        {
            std::lock_guard lock(mutex_);
            flag = true;
        }
        changed_.notify_all();
    }
    static inline PauseWatch* current = nullptr;
    sqlite3_vfs* base_;
    sqlite3_vfs watched_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool paused_ = false;
    bool stopped_ = false;
};

TEST_F(DbFixture, AStartDuringAnotherProgramsLockWaitsAndABusyFileIsNeverCalledMissing)
{
    conn.Close();
    {
        // The other program lets go only once the start is waiting for it.
        ExclusiveHolder holder(file);
        PauseWatch watch;
        bool waited = false;
        std::thread other([&] {
            waited = watch.awaitPause();
            holder.release();
        });
        Connection c;
        c.ConnectionString = conn.ConnectionString;
        EXPECT_NO_THROW(c.Open());
        watch.stop();
        other.join();
        EXPECT_TRUE(waited);
    }
    ExclusiveHolder holder(file);
    Connection c;
    c.ConnectionString = conn.ConnectionString;
    c.LockWaitMs = 100;
    try {
        c.Open();
        ADD_FAILURE() << "opened a file another program holds";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Busy);
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("数据文件正被另一个程序使用"))) << e.message().toStdString();
    }
}

TEST_F(DbFixture, ALongReadOfAnotherProgramNeverBlocksACommit)
{
    exec("insert into sp (txm) values('a')");
    exec("insert into sp (txm) values('b')");
    sqlite3* reader = Connection::openKeyed(file, QStringLiteral("secret"), 0);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(reader, "select txm from sp", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);   // the statistics is half way through the ledger
    conn.LockWaitMs = 100;
    {
        Transaction t(conn);
        exec("insert into sp (txm) values('c')");
        EXPECT_NO_THROW(t.commit());
    }
    EXPECT_EQ(sqlite3_step(st), SQLITE_ROW);   // and goes on with the rows it started on
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close_v2(reader);
    EXPECT_EQ(scalar("select count(*) from sp"), "3");
}

// The file alone holds every commit, as shops copy it: a commit is folded into it at once,
// and one that another connection's read held back follows when that read ends (a connection
// of this program folds after its own long read), at the latest once the program has been
// idle for a while (a reader that folds nothing; a second in the program, a few milliseconds
// here).
TEST_F(DbFixture, EveryCommitIsInTheFileAloneOnceNoReadHoldsItBack)
{
    const QString goods = QStringLiteral("select group_concat(txm) from sp");
    exec("insert into sp (txm) values('a')");
    EXPECT_EQ(inCopyAlone(file, QStringLiteral("secret"), goods), "a");
    struct Case {
        const char* reader;
        bool folds;
        const char* added;
    } cases[] = {{"a connection of this program", true, "b"}, {"a reader that folds nothing", false, "c"}};
    QString stored = QStringLiteral("a");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        if (!c.folds) {
            conn.Close();
            conn.FoldRetryMs = 5;
            conn.Open();
        }
        Connection other;
        other.ConnectionString = conn.ConnectionString;
        other.Open();
        sqlite3* reader = c.folds ? other.handle() : Connection::openKeyed(file, QStringLiteral("secret"), 0);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(reader, "select txm from sp", -1, &st, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        exec(QStringLiteral("insert into sp (txm) values('%1')").arg(QLatin1String(c.added)));
        EXPECT_EQ(inCopyAlone(file, QStringLiteral("secret"), goods), stored) << "held back by the read";
        stored += QLatin1Char(',') + QLatin1String(c.added);
        QTest::qWait(2);   // a read long enough to be worth a fold when it ends
        sqlite3_finalize(st);
        const auto inTheFile = [&] { return inCopyAlone(file, QStringLiteral("secret"), goods); };
        // A reader of this program folds as its read ends, long before the writer tries again.
        EXPECT_TRUE(QTest::qWaitFor([&] { return inTheFile() == stored; }, c.folds ? 50 : 5000))
            << inTheFile().toStdString();
        if (!c.folds)
            sqlite3_close_v2(reader);
    }
}

// A commit is safe on the disk when it returns, in the file's log and, once folded, in the file,
// with no more syncs than the engine needs: the log's new start, the log before it is folded
// and the file after; a fold that another program's read holds back syncs the log itself.
TEST_F(DbFixture, ACommitIsOnTheDiskWhenItReturnsWithTheFewestSyncs)
{
    conn.Close();
    std::optional<DiskWatch> disk(std::in_place);
    conn.Open();
    exec("insert into sp (txm,kcsl) values('a',10)");
    struct Case {
        const char* reader;
        bool holdsBack;
        int syncs;
    } cases[] = {{"nobody reads", false, 3}, {"another program's read holds the fold back", true, 2}};
    int sold = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        sqlite3* reader = Connection::openKeyed(file, QStringLiteral("secret"), 0);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(reader, "select txm from sp", -1, &st, nullptr), SQLITE_OK);
        if (c.holdsBack) {
            ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        }
        disk->clear();
        {
            // A checkout's several rows in one transaction.
            Transaction t(conn);
            exec(QStringLiteral("insert into yhsz (yhmc) values('XS%1')").arg(++sold));
            exec("update sp set kcsl=kcsl-1 where txm='a'");
            exec(QStringLiteral("insert into sp (txm,kcsl) values('XS%1',1)").arg(sold));
            t.commit();
        }
        EXPECT_EQ(disk->syncs, c.syncs);
        EXPECT_EQ(disk->unsynced().toStdString(), "");
        sqlite3_finalize(st);
        sqlite3_close_v2(reader);
    }
    conn.Close();   // before the watch goes
    disk.reset();
    conn.Open();
    EXPECT_EQ(scalar("select (select count(*) from yhsz) || '/' || cast(kcsl as integer) from sp where txm='a'"), "2/8");
}

TEST_F(DbFixture, EngineFailuresReachTheOperatorInChinese)
{
    exec("create trigger refuse before insert on yhsz begin select raise(abort, 'refused'); end");
    auto failure = [&](const QString& sql) -> DbError {
        try {
            exec(sql);
        } catch (const DbError& e) {
            return e;
        }
        return DbError(QStringLiteral("no failure"));
    };
    struct Case {
        QString sql;
        DbError::Kind kind;
        QString sentence;
    } cases[] = {
        {"insert into yhsz values('a','b')", DbError::Kind::Refused, QStringLiteral("数据未能保存：")},
        {"select nothing from nowhere", DbError::Kind::Other, QStringLiteral("数据库操作失败。")},
    };
    for (const Case& c : cases) {
        const DbError e = failure(c.sql);
        EXPECT_EQ(e.kind(), c.kind) << c.sql.toStdString();
        EXPECT_TRUE(e.message().startsWith(c.sentence)) << e.message().toStdString();
    }
    // Disk full: the file may not grow beyond its pages.
    const int pages = scalar("PRAGMA page_count").toInt();
    exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    const DbError full = failure("insert into sp (ppgg) values(hex(randomblob(20000)))");
    EXPECT_EQ(full.kind(), DbError::Kind::DiskFull);
    EXPECT_TRUE(full.message().startsWith(QStringLiteral("磁盘空间已满"))) << full.message().toStdString();
    EXPECT_TRUE(full.detail().contains("full")) << full.detail().toStdString();
    // Busy: another program is writing beyond the wait.
    sqlite3* writer = Connection::openKeyed(file, QStringLiteral("secret"), 0);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE; insert into sp (txm) values('w');", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(conn.handle(), 50);
    const DbError busy = failure("insert into sp (txm) values('x')");
    EXPECT_EQ(busy.kind(), DbError::Kind::Busy) << busy.message().toStdString();
    sqlite3_close_v2(writer);
}

// The file and its folder belong to the user running the tests; a user without write rights
// is played by a child process that drops to "nobody". A test run by an ordinary user gets
// the same by taking the write permission away.
TEST_F(DbFixture, AFileThatCannotBeWrittenIsRefusedAtOpen)
{
    conn.Close();
    QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                          | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    const QByteArray before = bytes(file);
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        Connection c;
        c.ConnectionString = conn.ConnectionString;
        try {
            c.Open();
        } catch (const DbError& e) {
            _exit(e.kind() == DbError::Kind::ReadOnly && e.message().contains(QStringLiteral("不能写入")) ? 0 : 1);
        }
        _exit(2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: another failure, 2: opened, 3: could not become another user";
    EXPECT_EQ(bytes(file), before);
    EXPECT_FALSE(QFile::exists(file + "-wal"));
}

TEST(ConnectionString, ReadsFileAndPasswordInEitherSpelling)
{
    Connection c;
    c.ConnectionString = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\shop\\QZLData1.mdb;"
                                        "Persist Security Info=False;Jet OLEDB:Database Password=Dp6hWj4j");
    EXPECT_EQ(c.fileName(), "C:/shop/QZLData1.mdb");
    EXPECT_EQ(c.password(), "Dp6hWj4j");
}

}
