#include "ProgramFolderFixture.h"
#include <QDir>
#include <QFile>
#include <sqlcipher/sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using DataModuleTest = ProgramFolderFixture;

TEST_F(DataModuleTest, NewDatabaseHoldsEveryTableInOrderAndTheSeedRows)
{
    EXPECT_EQ(Schema::tables().size(), 29u);
    for (const auto& t : Schema::tables()) {
        SCOPED_TRACE(t.name.toStdString());
        auto q = DM1->ADOC1->Execute(QStringLiteral("PRAGMA table_info(") + t.name + ")");
        QStringList names, types;
        for (; !q->Eof(); q->Next()) {
            names << q->FieldByName("name").AsString();
            types << q->FieldByName("type").AsString();
        }
        QStringList expected;
        if (t.hasId)
            expected << "id";
        for (const auto& c : t.columns)
            expected << c.name;
        EXPECT_EQ(names, expected);
        for (const auto& c : t.columns)
            EXPECT_EQ(types.at(names.indexOf(c.name)), c.numeric ? "REAL" : "TEXT") << c.name.toStdString();
    }
    EXPECT_EQ(count("danwei"), 1);
    EXPECT_EQ(scalar("select yhmm from yhsz where yhmc='系统管理员'"), "681");
    EXPECT_EQ(count("yhsz"), 1);
    QStringList rights;
    for (auto q = DM1->ADOC1->Execute("select qx from quanxian where yh='系统管理员' order by rowid"); !q->Eof(); q->Next())
        rights << q->Fields(0).AsString();
    EXPECT_EQ(rights, Schema::rightNames());
    EXPECT_EQ(scalar("select zk from dj where dj='无卡顾客'"), "1");
    EXPECT_EQ(count("dj"), 1);
    EXPECT_TRUE(DM1->ATdanwei1->Active());
}

TEST_F(DataModuleTest, LookupsUseTheirIndexes)
{
    const char* lookups[] = {
        "select * from sp where txm='1' and ppgg='a' and dw='b'",
        "select * from kh where bm='1'",
        "select * from xsglz where dh='XS202601010001'",
        "select * from xsglc where bj='dz'",
        "select * from xsfx where rq>='2026-01-01' and rq<='2026-01-31'",
        "select * from ysfx where dh='YS202601010001'",
    };
    for (const char* sql : lookups) {
        auto plan = DM1->ADOC1->Execute(QStringLiteral("EXPLAIN QUERY PLAN ") + QString::fromUtf8(sql));
        EXPECT_TRUE(plan->FieldByName("detail").AsString().contains("USING INDEX")) << sql;
    }
}

TEST_F(DataModuleTest, EveryQueryOfTheModuleOpensOnItsTable)
{
    for (Query* q : DM1->findChildren<Query*>()) {
        SCOPED_TRACE(q->SQL.Text().toStdString());
        q->Open();
        EXPECT_TRUE(q->Active());
        q->Close();
    }
}

// Start-up against a folder whose database is missing, keyed otherwise or no database at all.
class BadDatabaseTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    ScriptedInteraction user;
};

TEST_F(BadDatabaseTest, ShowsTheStartupErrorOnceAndWritesNothing)
{
    ProgramFolder::setPath(folder.path());
    const QString file = ProgramFolder::file(Schema::DatabaseFileName);
    const std::function<void()> makers[] = {
        [] {},
        [&] { Schema::createDatabaseFile(file, QStringLiteral("another1")); },
        [&] { QFile f(file); f.open(QIODevice::WriteOnly); f.write("Standard Jet DB, or anything else"); },
    };
    for (const auto& make : makers) {
        QFile::remove(file);
        make();
        const QStringList before = QDir(folder.path()).entryList(QDir::Files);
        user.messages.clear();
        TDM1 dm;
        EXPECT_FALSE(dm.DataModuleCreate());
        ASSERT_EQ(user.messages.size(), 1u);
        EXPECT_EQ(user.last().text, "数据库文件丢失，软件无法运行，请重新复制本软件！");
        EXPECT_EQ(user.last().caption, "错误");
        EXPECT_EQ(user.last().icon, ui::Icon::Error);
        EXPECT_FALSE(dm.ADOC1->Connected());
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), before);
    }
}

// A file that is there but held by another program, or that this user cannot write, is never
// called missing: the operator is told what it is, and nothing is written.
TEST_F(BadDatabaseTest, AHeldOrUnwritableFileIsToldForWhatItIs)
{
    ProgramFolder::setPath(folder.path());
    const QString file = ProgramFolder::file(Schema::DatabaseFileName);
    Schema::createDatabaseFile(file);

    sqlite3* holder = Connection::openKeyed(file, Schema::DatabasePassword, 0);
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        TDM1 dm;
        dm.ADOC1->LockWaitMs = 100;
        EXPECT_FALSE(dm.DataModuleCreate());
        EXPECT_EQ(user.texts(), QStringList{QStringLiteral("数据文件正被另一个程序使用，软件暂时无法运行，请稍后再启动本软件！")});
        EXPECT_EQ(user.last().caption, "错误");
    }
    sqlite3_close_v2(holder);

    // Played by a child process as a user without write rights ("nobody" when run as root).
    QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                             | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        user.messages.clear();
        TDM1 dm;
        const bool refused = !dm.DataModuleCreate() && user.texts() == QStringList{StartupText::DatabaseReadOnly};
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not refused as unwritable, 3: could not become another user";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), before);
}

}
