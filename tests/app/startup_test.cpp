#include "ScriptedInteraction.h"
#include "app/Login.h"
#include "app/MainWindow.h"
#include "app/Navigation.h"
#include "app/Splash.h"
#include "app/Startup.h"
#include "app/Termination.h"
#include "data/DataModule.h"
#include "data/Schema.h"
#include "platform/db/Connection.h"
#include "platform/db/FileMaintenance.h"
#include "platform/device/Pause.h"
#include "platform/device/ProgramFolder.h"
#include "platform/types/Clock.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlcipher/sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A program folder whose database file each test prepares, and the start-up run in it. The
// splash's pause is taken note of (how long, and whether the splash stood then) instead of waited.
class Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramFolder::setPath(folder.path());
        App::ResetTermination();
        Pause::replace([this](int milliseconds) {
            pauses.push_back(QStringLiteral("%1 ms, splash %2").arg(milliseconds).arg(Fqd1 && Fqd1->isVisible() ? "shown" : "not shown"));
        });
    }
    void TearDown() override
    {
        Pause::replace({});
        delete Fmain1;
        delete DM1;
        App::ResetTermination();
        // Every start-up shows the splash for a second first.
        EXPECT_EQ(pauses, QStringList({"1000 ms, splash shown"}));
    }
    QString databaseFile() const { return ProgramFolder::file(Schema::DatabaseFileName); }
    QByteArray folderContents() const
    {
        QByteArray all;
        for (const QFileInfo& f : QDir(folder.path()).entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
            QFile file(f.filePath());
            file.open(QIODevice::ReadOnly);
            all += f.fileName().toUtf8() + ':' + file.readAll() + '\n';
        }
        return all;
    }
    // The login the start-up shows: the administrator logs in.
    void logInAsAdministrator()
    {
        user.modalSteps.push_back([](QDialog* d) {
            auto* login = static_cast<TFdl1*>(d);
            login->ComboBox1->setCurrentIndex(login->ComboBox1->findText(Schema::Administrator));
            QTest::keyClicks(login->Edit1, Schema::AdministratorPassword);
            QTest::mouseClick(login->SpeedButton1, Qt::LeftButton);
            return d->result();
        });
    }
    // The start-up fails with the one message and leaves the folder as it was.
    void expectRefusedStart()
    {
        const QByteArray before = folderContents();
        EXPECT_FALSE(::Startup::start());
        ASSERT_EQ(user.messages.size(), 1u);
        EXPECT_EQ(user.last().text, QStringLiteral("数据库文件丢失，软件无法运行，请重新复制本软件！"));
        EXPECT_EQ(user.last().caption, QStringLiteral("错误"));
        EXPECT_EQ(user.last().icon, ui::Icon::Error);
        EXPECT_TRUE(user.modalClasses.empty());   // no login
        EXPECT_EQ(Fmain1, nullptr);
        EXPECT_EQ(folderContents(), before);
    }

    QTemporaryDir folder;
    ScriptedInteraction user;
    QStringList pauses;
};

TEST_F(Startup, MissingDatabaseFile)
{
    expectRefusedStart();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(Startup, DatabaseWithAnotherPassword)
{
    Schema::createDatabaseFile(databaseFile(), QStringLiteral("another1"));
    expectRefusedStart();
}

TEST_F(Startup, FileThatIsNoDatabase)
{
    QFile f(databaseFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("these are the shop's notes, not its data\n");
    f.close();
    expectRefusedStart();
}

TEST_F(Startup, CancelledLoginEndsTheProgram)
{
    Schema::createDatabaseFile(databaseFile());
    user.modalSteps.push_back([](QDialog* d) {
        QTest::mouseClick(static_cast<TFdl1*>(d)->SpeedButton2, Qt::LeftButton);
        return d->result();
    });
    EXPECT_FALSE(::Startup::start());
    EXPECT_EQ(user.modalClasses, std::vector<QString>{QStringLiteral("TFdl1")});
    EXPECT_TRUE(App::Terminated());
    ASSERT_NE(Fmain1, nullptr);
    EXPECT_FALSE(Fmain1->isVisible());
}

TEST_F(Startup, LoginShowsTheMainWindowForTheOperator)
{
    Schema::createDatabaseFile(databaseFile());
    logInAsAdministrator();
    EXPECT_TRUE(::Startup::start());
    EXPECT_TRUE(user.messages.empty());
    ASSERT_NE(Fmain1, nullptr);
    EXPECT_TRUE(Fmain1->isVisible());
    EXPECT_EQ(Fmain1->windowTitle(), QStringLiteral("Torvane软件通用行业版V2012 ［使用单位：我的商店］"));
    EXPECT_EQ(Fmain1->panelText(0), QStringLiteral("操作员：系统管理员"));
    EXPECT_EQ(Fdl1, nullptr);
    ASSERT_NE(Fdaohang1, nullptr);   // the navigation chart is open from the start
    EXPECT_TRUE(Fdaohang1->isVisible());
    // Chinese whatever the system's locale; the whole screen also without a window manager.
    EXPECT_EQ(QLocale().name(), "zh_CN");
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"), "全选");
    EXPECT_EQ(Fmain1->size(), Fmain1->screen()->availableGeometry().size());
}

// A program on the file `file` that runs `sql` and is killed as a power cut would end it, after
// its last commit and before it folds its log into the file: the file and its log stay as the
// disk holds them.
void killedAfter(const QString& file, const QString& sql)
{
    const pid_t pid = fork();
    if (pid == 0) {
        sqlite3* db = Connection::openKeyed(file, Schema::DatabasePassword, 0);
        Connection::run(db, QStringLiteral("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; ") + sql);
        kill(getpid(), SIGKILL);
    }
    waitpid(pid, nullptr, 0);
}

// A sale of this shop's counter, one ticket of one line.
const QString sale = QStringLiteral("insert into xsglz (dh, kdrq, shbj) values ('XS202612120001', '2026-12-12', '已审核'); "
                                    "insert into xsfx (dh, rq, txm, sl, je) values ('XS202612120001', '2026-12-12', '6901', 1, 2.5);");

// A start with a log beside the shop file, logged in as the administrator.
class StartupWithALog : public Startup {
protected:
    void SetUp() override
    {
        Startup::SetUp();
        Clock::set(QDateTime(QDate(2026, 12, 12), QTime(10, 30, 5)));
        Schema::createDatabaseFile(databaseFile());
        logInAsAdministrator();
    }
    void TearDown() override
    {
        Startup::TearDown();
        Clock::set({});
    }
    QString log() const { return databaseFile() + QStringLiteral("-wal"); }
    static QByteArray bytes(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void put(const QString& file, const QByteArray& content)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(content), content.size());
    }
    QString scalar(const QString& sql) { return DM1->ADOC1->Execute(sql)->Fields(0).AsString(); }
    // A start with the log `strayLog` beside the file: the log is set aside unchanged, the
    // operator is told where, and the program runs on the file as it was, without the sale the
    // log holds.
    void expectSetAside(const QString& strayLogFile)
    {
        const QByteArray strayLog = bytes(strayLogFile);
        ASSERT_GT(strayLog.size(), 32);
        put(log(), strayLog);
        const QString aside = databaseFile() + QStringLiteral("-wal.20261212-103005");
        ASSERT_TRUE(::Startup::start());
        ASSERT_EQ(user.messages.size(), 1u);
        EXPECT_EQ(user.messages[0].text,
                  QStringLiteral("数据库文件“%1”旁的日志文件不属于这个数据库文件（可能是复制数据文件时留下的），其中的数据没有使用。"
                                 "该日志文件已改名保存为“%2”。软件将使用数据库文件中现有的数据。").arg(databaseFile(), aside));
        EXPECT_EQ(user.messages[0].caption, QStringLiteral("警告"));
        EXPECT_EQ(user.messages[0].icon, ui::Icon::Warning);
        EXPECT_EQ(bytes(aside), strayLog);
        EXPECT_TRUE(Fmain1->isVisible());
        EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from xsglz")), "0");
    }
};

// Another computer's shop file was copied over this one after a crash: its log, left beside,
// holds pages that no key of this file opens.
TEST_F(StartupWithALog, AnotherShopsLogIsSetAsideAndTheShopStartsAsItIs)
{
    QTemporaryDir elsewhere;
    const QString other = QDir(elsewhere.path()).filePath(Schema::DatabaseFileName);
    Schema::createDatabaseFile(other);
    killedAfter(other, sale);
    // Its index of the log came along.
    put(databaseFile() + QStringLiteral("-shm"), bytes(other + QStringLiteral("-shm")));
    expectSetAside(other + QStringLiteral("-wal"));
    EXPECT_EQ(scalar(QStringLiteral("select mczc from danwei")), "我的商店");
}

// An older backup of this shop was copied over the file after a crash: the log left beside it
// goes on from a later state of the file, and with it the file is no whole database.
TEST_F(StartupWithALog, AnOlderCopysLogIsSetAsideAndTheCopyStartsAsItIs)
{
    const QString backup = QDir(folder.path()).filePath(QStringLiteral("QZL20261212.bak"));
    FileMaintenance::snapshot(databaseFile(), Schema::DatabasePassword, backup);
    const QByteArray older = bytes(backup);
    QFile::remove(backup);
    killedAfter(databaseFile(), QStringLiteral("with recursive n(i) as (select 1 union all select i+1 from n where i<2000) "
                                               "insert into kh (bm, bz) select i, printf('%.300c', 'x') from n; "
                                               "PRAGMA wal_checkpoint(TRUNCATE); "
                                               "with recursive n(i) as (select 1 union all select i+1 from n where i<50) "
                                               "insert into kh (bm, bz) select 3000 + i, printf('%.300c', 'y') from n; ") + sale);
    put(databaseFile(), older);
    expectSetAside(log());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from kh where bz like 'xxx%' or bz like 'yyy%'")), "0");
}

// The file's own log after a crash right after a sale was stored: the sale is folded in.
TEST_F(StartupWithALog, TheFilesOwnLogAfterAKillIsFoldedInWithTheSale)
{
    killedAfter(databaseFile(), sale);
    ASSERT_GT(QFileInfo(log()).size(), 32);
    ASSERT_TRUE(::Startup::start());
    EXPECT_TRUE(user.messages.empty());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) || ' ' || (select sum(je) from xsfx) from xsglz where shbj='已审核'")), "1 2.5");
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*-wal.*")}, QDir::Files), QStringList());
}

}
