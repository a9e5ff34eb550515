#include "FileLayer.h"
#include "ScriptedInteraction.h"
#include "admin/Leftovers.h"
#include "app/Login.h"
#include "app/MainWindow.h"
#include "app/Navigation.h"
#include "app/Splash.h"
#include "app/Startup.h"
#include "app/Termination.h"
#include "data/DataModule.h"
#include "data/Schema.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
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

// The writes into the shop file the engine makes in a program that is to die, counted.
namespace Killed {

inline QByteArray shopFile;
inline int writesLeft = 0;

inline void changing(const char* file)
{
    if (writesLeft > 0 && shopFile == file && --writesLeft == 0)
        kill(getpid(), SIGKILL);
}

}

// The program dies just before its `n`-th write into the shop file from now on: the first is
// the first page its next fold copies from the log.
void dieAtFileWrite(int n) { Killed::writesLeft = n; }

// A counter in a program of its own on the shop file `file`, opened as the program opens it,
// killed as a power cut would end it: just before the write into the file itself that `work`
// chose last (dieAtFileWrite), else once its work is done.
void killedProgram(const QString& file, const std::function<void(Connection&)>& work)
{
    const pid_t pid = fork();
    if (pid == 0) {
        Killed::shopFile = QFile::encodeName(QFileInfo(file).absoluteFilePath());
        FileLayer::install(Killed::changing);
        try {
            Connection c;
            c.ConnectionString = Connection::makeConnectionString(file, Schema::DatabasePassword);
            c.Open();
            work(c);
        } catch (...) {
            _exit(2);
        }
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the program failed before it was killed";
}

// Sale `n` of a counter: its ticket and two ledger lines, stored together.
void sell(Connection& c, int n)
{
    const QString number = QStringLiteral("XS20261212%1").arg(n, 4, 10, QLatin1Char('0'));
    Transaction t(c);
    c.Execute(QStringLiteral("insert into xsglz (dh, kdrq, shbj) values ('%1', '2026-12-12', '已审核')").arg(number));
    c.Execute(QStringLiteral("insert into xsfx (dh, rq, txm, sl, je) values ('%1', '2026-12-12', '6901', 1, 2.5), "
                             "('%1', '2026-12-12', '6902', 2, 5)").arg(number));
    t.commit();
}

// Sales `first` to `last`, each folded into the file as it is stored.
void sellFolded(Connection& c, int first, int last)
{
    for (int n = first; n <= last; ++n)
        sell(c, n);
}

// A sale killed after it was stored, before its fold.
void sellKilled(Connection& c, int n)
{
    dieAtFileWrite(1);
    sell(c, n);
}

// Sales `first` to `last` while another program's read holds back every fold: they stay in
// the log, the program is killed after the last.
void sellHeldBack(Connection& c, int first, int last)
{
    sqlite3* reader = Connection::openKeyed(c.fileName(), Schema::DatabasePassword, 0);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(reader, "select * from sqlite_master", -1, &st, nullptr) != SQLITE_OK || sqlite3_step(st) != SQLITE_ROW)
        throw DbError(QStringLiteral("no read"));
    sellFolded(c, first, last);
}

// A shop's counter that stored sale `n` and was killed after it stored the next, before its
// fold.
void killedAfterTheNextSale(const QString& file, int n)
{
    killedProgram(file, [n](Connection& c) {
        sellFolded(c, n, n);
        sellKilled(c, n + 1);
    });
}

class StartupWithALog;

// A log left beside the shop file at its start, how it came there, and what the start makes of
// it: set aside, or folded in as the file's own; the sales the shop then holds.
struct LogCase {
    const char* name;
    void (*leave)(StartupWithALog&);
    bool setAside;
    const char* sales;
};

// A start with a log beside the shop file, logged in as the administrator, with the log's
// shared-memory index beside it or without one. The shop file and its sister, another shop's
// file, are both made from the initial database.
class StartupWithALog : public Startup, public ::testing::WithParamInterface<std::tuple<LogCase, bool>> {
public:
    void SetUp() override
    {
        Startup::SetUp();
        Clock::set(QDateTime(QDate(2026, 12, 12), QTime(10, 30, 5)));
        Schema::createDatabaseFile(databaseFile());
        ASSERT_TRUE(QFile::copy(databaseFile(), sister()));
        logInAsAdministrator();
    }
    void TearDown() override
    {
        Startup::TearDown();
        Clock::set({});
    }
    QString file() const { return databaseFile(); }
    QString log() const { return databaseFile() + QStringLiteral("-wal"); }
    QString sister() const { return QDir(elsewhere.path()).filePath(Schema::DatabaseFileName); }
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
    // The log and its index of the database `other` put beside the shop file.
    void putLogOf(const QString& other)
    {
        put(log(), bytes(other + QStringLiteral("-wal")));
        put(file() + QStringLiteral("-shm"), bytes(other + QStringLiteral("-shm")));
    }
    QString scalar(const QString& sql) { return DM1->ADOC1->Execute(sql)->Fields(0).AsString(); }

    QTemporaryDir elsewhere;
};

const LogCase logCases[] = {
    {"TheFilesOwnAfterAKill", [](StartupWithALog& t) { killedProgram(t.file(), [](Connection& c) { sellKilled(c, 1); }); },
     false, "1 tickets 0001-0001, 2 lines"},
    {"TheFilesOwnWithManySalesHeldBack", [](StartupWithALog& t) { killedProgram(t.file(), [](Connection& c) { sellHeldBack(c, 1, 30); }); },
     false, "30 tickets 0001-0030, 60 lines"},
    {"TheFilesOwnWithItsFoldCutShort",
     [](StartupWithALog& t) {
         killedProgram(t.file(), [](Connection& c) {
             sellFolded(c, 1, 1);
             dieAtFileWrite(2);
             sell(c, 2);
         });
     },
     false, "2 tickets 0001-0002, 4 lines"},
    // A counter killed with a line rung up; the next start, giving the line up, killed as it
    // folds that into the file.
    {"TheFilesOwnLeftByAStartCutShort",
     [](StartupWithALog& t) {
         killedProgram(t.file(), [](Connection& c) {
             c.Execute(QStringLiteral("insert into xsglc (dh, bj, txm, sl) values ('XS202612120001', 'dz', '6901', 1)"));
             c.Close();
             dieAtFileWrite(2);
             Leftovers::removeAtStart();
         });
     },
     false, "0 tickets -, 0 lines"},
    // Put back over the log of a later kill: it goes on from an earlier state of the file.
    {"AnOlderCopyOfTheFilesOwn",
     [](StartupWithALog& t) {
         killedProgram(t.file(), [](Connection& c) { sellKilled(c, 1); });
         const QByteArray older = StartupWithALog::bytes(t.log());
         killedAfterTheNextSale(t.file(), 2);
         StartupWithALog::put(t.log(), older);
     },
     true, "2 tickets 0001-0002, 4 lines"},
    // Both shops sold and were killed; the sister's log was copied over this shop's.
    {"ASisterShopsAfterASale",
     [](StartupWithALog& t) {
         killedAfterTheNextSale(t.sister(), 9001);
         killedAfterTheNextSale(t.file(), 1);
         t.putLogOf(t.sister());
     },
     true, "1 tickets 0001-0001, 2 lines"},
    {"ASisterShopsAfterManySales",
     [](StartupWithALog& t) {
         killedProgram(t.sister(), [](Connection& c) { sellHeldBack(c, 9001, 9030); });
         killedAfterTheNextSale(t.file(), 1);
         t.putLogOf(t.sister());
     },
     true, "1 tickets 0001-0001, 2 lines"},
    // Another computer's shop file was copied over this one after a crash: a file of its own,
    // whose pages no key of this file opens.
    {"AShopFileMadeApartsLog",
     [](StartupWithALog& t) {
         const QString apart = QDir(t.elsewhere.path()).filePath(QStringLiteral("apart.mdb"));
         Schema::createDatabaseFile(apart);
         killedProgram(apart, [](Connection& c) { sellKilled(c, 9001); });
         t.putLogOf(apart);
     },
     true, "0 tickets -, 0 lines"},
    // An older backup of this shop was copied over the file after a crash: the log left beside
    // it goes on from a later state of the file.
    {"TheLogBesideAnOlderBackupPutOverTheFile",
     [](StartupWithALog& t) {
         const QString backup = QDir(t.elsewhere.path()).filePath(QStringLiteral("QZL20261212.bak"));
         FileMaintenance::snapshot(t.file(), Schema::DatabasePassword, backup);
         killedProgram(t.file(), [](Connection& c) {
             c.Execute(QStringLiteral("with recursive n(i) as (select 1 union all select i+1 from n where i<2000) "
                                      "insert into kh (bm, bz) select i, printf('%.300c', 'x') from n"));
             sellFolded(c, 1, 1);
             sellKilled(c, 2);
         });
         StartupWithALog::put(t.file(), StartupWithALog::bytes(backup));
     },
     true, "0 tickets -, 0 lines"},
};

// The start keeps the file's own log and sets any other aside, told to the operator, renamed
// unchanged; either way the file is whole by the engine's full check, and each of the shop's
// own sales is in it whole or not at all.
TEST_P(StartupWithALog, KeepsTheFilesOwnLogAndSetsAnyOtherAside)
{
    const auto& [c, index] = GetParam();
    c.leave(*this);
    if (!index)
        QFile::remove(file() + QStringLiteral("-shm"));
    const QByteArray left = bytes(log());
    ASSERT_GT(left.size(), 32);
    ASSERT_TRUE(::Startup::start());
    EXPECT_TRUE(Fmain1->isVisible());
    if (c.setAside) {
        const QString aside = log() + QStringLiteral(".20261212-103005");
        ASSERT_EQ(user.messages.size(), 1u);
        EXPECT_EQ(user.messages[0].text,
                  QStringLiteral("数据库文件“%1”旁的日志文件不属于这个数据库文件（可能是复制数据文件时留下的），其中的数据没有使用。"
                                 "该日志文件已改名保存为“%2”。软件将使用数据库文件中现有的数据。").arg(file(), aside));
        EXPECT_EQ(user.messages[0].caption, QStringLiteral("警告"));
        EXPECT_EQ(user.messages[0].icon, ui::Icon::Warning);
        EXPECT_EQ(bytes(aside), left);
    } else {
        EXPECT_TRUE(user.messages.empty());
        EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*-wal.*")}, QDir::Files), QStringList());
    }
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) || ' tickets ' || ifnull(min(substr(dh, 11)), '') || '-' || "
                                    "ifnull(max(substr(dh, 11)), '') || ', ' || (select count(*) from xsfx) || ' lines' from xsglz")),
              QString::fromUtf8(c.sales));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from xsglz where (select count(*) from xsfx where xsfx.dh = xsglz.dh) <> 2")), "0");
}

INSTANTIATE_TEST_SUITE_P(Logs, StartupWithALog, ::testing::Combine(::testing::ValuesIn(logCases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<StartupWithALog::ParamType>& row) {
                             return std::string(std::get<0>(row.param).name) + (std::get<1>(row.param) ? "WithItsIndex" : "WithoutAnIndex");
                         });

}
