#include "ProgramFolderFixture.h"
#include <QDir>
#include <QFile>
#include <map>
#include <sqlcipher/sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using DataModuleTest = ProgramFolderFixture;

// The tables of a new shop file: each with its columns in the order a full row is written
// ("#" marks a number column, every other is text), an automatic "id" first where lists order
// by it. The three statistics tables are only ever emptied: their columns are nobody's concern.
TEST_F(DataModuleTest, NewDatabaseHoldsEveryTableInOrderAndTheSeedRows)
{
    const std::map<QString, QString> columns{
        {"sp", "id txm ppgg dw jj# xj# kcsl# kcjg# kcje# slt# jet# jfjs# ms bz ztbj lb"},
        {"lb", "id lb"},
        {"dw", "id dw"},
        {"ghs", "id mc lxr lxdh lxcz lxdz yb yhmc yhzh bz"},
        {"kh", "id bm mc xb dj zk# zjf# zxf# zj yb csrq lxdh lxdz bz kkrq ztbj"},
        {"dj", "id dj zk#"},
        {"yg", "id xm xb zw bm dh dz jbgz# sfz bz"},
        {"zp", "id txm ppgg dw sl# jg# je# jfjs#"},
        {"rklx", "id lx"},
        {"cklx", "id lx"},
        {"szxm", "id lb xm"},
        {"yhsz", "yhmc yhmm"},
        {"quanxian", "yh qx"},
        {"danwei", "mczc mcdy lxr dh cz dz bz1 bz2 dybz1 dybz2 dybz3 dybz4 dy"},
        {"xsglz", "id shbj dh rq hybm hymc hjsl# hjje# bcjf# jsr zhidan kdrq bz"},
        {"xsglc", "id dh bj txm ppgg dw zkbj sl# yjg# zk# jg# je# jfjs# bcjf# cbjg# cbje# maoli#"},
        {"xsfx", "id rq txm ppgg dw sl# jg# je# cbje# maoli# hybm hymc jsr bz dh cbjg#"},
        {"duihuan", "id shbj rq txm ppgg dw sl# jfjs# bcjf# hybm hymc jsr bz"},
        {"cgfx", "id shbj rq txm ppgg dw sl# jg# je# ghs jsr bz"},
        {"rkfx", "id shbj rq txm ppgg dw sl# jg# je# lx jsr bz"},
        {"ckfx", "id shbj rq txm ppgg dw sl# jg# je# lx jsr bz"},
        {"yffx", "id rq dh ghs qk# jsr bz kdrq"},
        {"ysfx", "id rq dh hybm hymc qk# jsr bz kdrq"},
        {"fkfx", "id shbj rq dh ghs je# jsr bz"},
        {"skfx", "id shbj rq dh hybm hymc je# jsr bz"},
        {"szfx", "id rq lb xm se# ze# jsr bz"},
        {"cgtj1", ""},
        {"xstj1", ""},
        {"xstj2", ""},
    };
    QStringList tables;
    for (auto q = DM1->ADOC1->Execute("select name from sqlite_master where type='table' and name not like 'sqlite%'"); !q->Eof(); q->Next())
        tables << q->Fields(0).AsString();
    tables.sort();
    QStringList expectedTables;
    for (const auto& [name, _] : columns)
        expectedTables << name;
    EXPECT_EQ(tables, expectedTables);

    for (const auto& [name, expected] : columns) {
        if (expected.isEmpty())
            continue;
        SCOPED_TRACE(name.toStdString());
        QStringList shown;
        for (auto q = DM1->ADOC1->Execute("PRAGMA table_info(" + name + ")"); !q->Eof(); q->Next()) {
            const QString column = q->FieldByName("name").AsString();
            const QString type = q->FieldByName("type").AsString();
            if (column == "id")
                shown << column;
            else if (type == "REAL")
                shown << column + "#";
            else
                shown << (type == "TEXT" ? column : column + "(" + type + ")");
        }
        EXPECT_EQ(shown.join(' '), expected);
    }

    EXPECT_EQ(count("danwei"), 1);
    EXPECT_EQ(scalar("select yhmm from yhsz where yhmc='系统管理员'"), "681");
    EXPECT_EQ(count("yhsz"), 1);
    EXPECT_EQ(rows("select qx from quanxian where yh='系统管理员' order by rowid"),
              (QStringList{"系统设置", "基本资料", "会员管理", "采购管理", "销售管理", "其他出入库", "财务管理", "库存归零", "显示库存价格"}));
    EXPECT_EQ(scalar("select zk from dj where dj='无卡顾客'"), "1");
    EXPECT_EQ(count("dj"), 1);
    // The walk-in customer: full price, no points, no spending, card in use.
    EXPECT_EQ(rows("select bm,mc,xb,dj,zk,zjf,zxf,zj,yb,csrq,lxdh,lxdz,bz,kkrq,ztbj from kh"),
              QStringList{"0 / 无卡顾客 /  / 无卡顾客 / 1 / 0 / 0 /  /  /  /  /  /  /  / 可用"});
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

// The shop's disk full at start-up: the operator is told so, with the folder, and that the data
// is whole, never to copy the program again; once there is room the program starts on the same
// data. Played on a small disk of its own (mounting one needs root).
TEST_F(BadDatabaseTest, AFullDiskAtStartIsToldWithItsFolderAndTheDataWhole)
{
    if (geteuid() != 0 || mount("tmpfs", qPrintable(folder.path()), "tmpfs", 0, "size=2m") != 0)
        GTEST_SKIP() << "a small disk of its own cannot be mounted here (needs root): the full disk is not played";
    struct Unmount {
        QString path;
        ~Unmount() { umount2(qPrintable(path), MNT_DETACH); }
    } unmount{folder.path()};
    ProgramFolder::setPath(folder.path());
    Schema::createDatabaseFile(ProgramFolder::file(Schema::DatabaseFileName));
    {
        TDM1 dm;
        ASSERT_TRUE(dm.DataModuleCreate());
        dm.ADOC1->Execute(QStringLiteral("update danwei set mczc='小明超市'"));
    }
    QFile filler(ProgramFolder::file(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    {
        TDM1 dm;
        EXPECT_FALSE(dm.DataModuleCreate());
        EXPECT_EQ(user.texts(), QStringList{QStringLiteral("数据库文件所在的磁盘已满或拒绝写入，软件无法运行。数据库文件完好，数据没有丢失。"
                                                           "请清理文件夹“%1”所在磁盘的空间（或检查该磁盘）后再启动本软件！")
                                                .arg(folder.path())});
        EXPECT_EQ(user.last().caption, "错误");
    }
    // The failed start leaves the folder as it found it: no log or index made beside the file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).join(' '), "filler QZLData1.mdb");
    filler.remove();
    user.messages.clear();
    TDM1 dm;
    ASSERT_TRUE(dm.DataModuleCreate());
    EXPECT_EQ(dm.ADOC1->Execute(QStringLiteral("select mczc from danwei"))->Fields(0).AsString(), "小明超市");
}

}
