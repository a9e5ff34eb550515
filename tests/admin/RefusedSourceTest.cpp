#include "CounterSale.h"
#include "SharedFileFixture.h"
#include "SmallWorkbook.h"
#include "admin/Compaction.h"
#include "admin/Restore.h"
#include "common/LoggedIn.h"
#include "platform/db/Connection.h"
#include "platform/db/FileMaintenance.h"
#include "platform/device/FreeMemory.h"
#include "platform/types/Clock.h"
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

namespace {

// A restore or a compaction that refuses what it would put in place of the shop's content
// leaves every row of every table as it was, and the counter selling on.
class RefusedSourceTest : public SharedFileFixture {
protected:
    void SetUp() override
    {
        SharedFileFixture::SetUp();
        Clock::set(QDateTime(QDate(2026, 12, 12), QTime(10, 30)));
        LoggedIn::operatorName = QStringLiteral("收银员");
        exec(QStringLiteral("insert into sp (txm,ppgg,dw,lb,kcsl,kcjg,kcje) values ('6901','矿泉水','瓶','饮料',100,1,100)"));
        sell();
        ASSERT_TRUE(QDir().mkpath(sources()));
    }
    void TearDown() override
    {
        FreeMemory::set(-1);
        LoggedIn::operatorName.clear();
        Clock::set({});
        SharedFileFixture::TearDown();
    }

    static void sell() { checkOutPaidInFull(ringUpTicket()); }
    QString sources() const { return folder.filePath(QStringLiteral("来源")); }
    QString source(const QString& name) const { return QDir(sources()).filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(source(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    static QByteArray bytesOf(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A database keyed as the shop's, made by `sql`.
    QString keyed(const QString& name, const char* sql) const
    {
        sqlite3* db = Connection::openKeyed(source(name), Schema::DatabasePassword, 0, Connection::Access::Create);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close_v2(db);
        return source(name);
    }

    // Every row of every table the shop file holds, each on a line after its table's name.
    std::string everyRow()
    {
        QStringList out;
        for (const QString& table : rows(QStringLiteral("select name from sqlite_master where type='table' order by name")))
            for (const QString& row : rows(QStringLiteral("select * from \"%1\" order by rowid").arg(table)))
                out << table + QStringLiteral(": ") + row;
        return out.join(QLatin1Char('\n')).toStdString();
    }

    // Restores from `file` through the dialog, the question answered; answers whether it closed.
    bool restore(const QString& file)
    {
        TFhuifu1 dialog;
        dialog.show();
        dialog.Edit1->setText(file);
        user.answers.push_back(ui::Answer::Ok);
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
        return !dialog.isVisible();
    }
    void compact()
    {
        TFyasuo1 dialog;
        dialog.show();
        user.answers.push_back(ui::Answer::Ok);
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    }

    // The operator was told `text` last, the file holds `held` row for row and is whole, and a
    // sale rung up now is stored.
    void expectKeptAndSelling(const QString& text, const std::string& held)
    {
        EXPECT_EQ(user.last().text, text);
        EXPECT_EQ(user.last().caption, QStringLiteral("提示"));
        EXPECT_EQ(user.last().icon, ui::Icon::Information);
        ASSERT_TRUE(DM1->ADOC1->Connected());
        EXPECT_EQ(everyRow(), held);
        EXPECT_TRUE(whole(DatabaseFile::path()));
        const int sales = count("xsglz");
        sell();
        EXPECT_EQ(count("xsglz"), sales + 1);
        EXPECT_EQ(count("xsfx", "dh not in (select dh from xsglz)"), 0);
    }
};

TEST_F(RefusedSourceTest, ARestoreRefusesEveryFileThatIsNoWholeShopAndTakesABackup)
{
    const QString backup = source(QStringLiteral("好的.bak"));
    FileMaintenance::snapshot(DatabaseFile::path(), Schema::DatabasePassword, backup);
    const std::string backedUp = everyRow();
    const QByteArray backupBytes = bytesOf(backup);
    ASSERT_GT(backupBytes.size(), 4 * 1024);
    sell();
    QByteArray garbage(8192, '\0');
    QRandomGenerator(20261212).fillRange(reinterpret_cast<quint32*>(garbage.data()), garbage.size() / 4);
    const QString folderChosen = source(QStringLiteral("文件夹.bak"));
    ASSERT_TRUE(QDir().mkpath(folderChosen));

    const std::pair<const char*, QString> refused[] = {
        {"0 bytes", write(QStringLiteral("空.bak"), {})},
        {"one page of a keyed empty database", keyed(QStringLiteral("一页.bak"), "PRAGMA user_version = 1")},
        // More pages than a step of the copy: it is checked while it is copied.
        {"a keyed database without the shop's tables",
         keyed(QStringLiteral("别的表.bak"), "create table x (a); with recursive n(i) as (select 1 union all select i+1 from n where i<6000) "
                                              "insert into x select randomblob(900) from n")},
        {"another key", [&] {
             Schema::createDatabaseFile(source(QStringLiteral("别的密码.bak")), QStringLiteral("another"));
             return source(QStringLiteral("别的密码.bak"));
         }()},
        {"half a backup", write(QStringLiteral("半个.bak"), backupBytes.left(backupBytes.size() / 2))},
        {"the first page of a backup", write(QStringLiteral("第一页.bak"), backupBytes.left(1024))},
        {"garbage", write(QStringLiteral("乱码.bak"), garbage)},
        {"a workbook", [&] {
             SmallWorkbook({{QStringLiteral("条形码"), QStringLiteral("名称")}, {QStringLiteral("6901"), QStringLiteral("矿泉水")}})
                 .write(source(QStringLiteral("商品.xls")));
             return source(QStringLiteral("商品.xls"));
         }()},
        {"the shop's own log", DatabaseFile::path() + QStringLiteral("-wal")},
        {"a folder", folderChosen},
        {"a missing file", source(QStringLiteral("不存在.bak"))},
    };
    for (const auto& [what, file] : refused) {
        SCOPED_TRACE(what);
        const std::string held = everyRow();
        user.messages.clear();
        EXPECT_FALSE(restore(file));
        expectKeptAndSelling(QStringLiteral("数据库恢复失败！"), held);
    }

    user.messages.clear();
    EXPECT_TRUE(restore(backup));
    EXPECT_EQ(user.texts(), (QStringList{QStringLiteral("真的要恢复数据库吗？"), QStringLiteral("数据库恢复成功！")}));
    ASSERT_TRUE(DM1->ADOC1->Connected());
    EXPECT_EQ(everyRow(), backedUp);
    EXPECT_TRUE(whole(DatabaseFile::path()));
}

// Another shop's file, in write-ahead logging, that its program keeps changing while it is
// restored from: now without one of the shop's tables, now with it again. What is put in place
// is what was checked: a whole shop, or nothing.
TEST_F(RefusedSourceTest, ARestoreFromAFileAnotherProgramChangesPutsInPlaceWhatWasChecked)
{
    const QString other = source(QStringLiteral("别的店.mdb"));
    FileMaintenance::snapshot(DatabaseFile::path(), Schema::DatabasePassword, other);
    // More pages than a step of the copy.
    ASSERT_EQ(value(other, QStringLiteral("create table fill (a); with recursive n(i) as (select 1 union all select i+1 from n where i<6000) "
                                          "insert into fill select randomblob(900) from n"),
                    SQLITE_OPEN_READWRITE),
              QString());
    ASSERT_EQ(value(other, QStringLiteral("PRAGMA journal_mode = WAL"), SQLITE_OPEN_READWRITE), QStringLiteral("wal"));
    ForkedProgram changing([&](const std::function<void()>& step) {
        sqlite3* db = Connection::openKeyed(other, Schema::DatabasePassword, 5000);
        step();
        for (;;)
            for (const char* rename : {"ALTER TABLE zp RENAME TO zp_aside", "ALTER TABLE zp_aside RENAME TO zp"})
                if (sqlite3_exec(db, rename, nullptr, nullptr, nullptr) != SQLITE_OK)
                    _exit(4);
    });
    ASSERT_TRUE(changing.waitForSteps(1));
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const std::string held = everyRow();
        user.messages.clear();
        if (!restore(other))
            expectKeptAndSelling(QStringLiteral("数据库恢复失败！"), held);
        EXPECT_TRUE(DatabaseFile::isShopDatabase(DatabaseFile::path()));
    }
}

// A compacted copy that lacks a table of the shop replaces nothing.
TEST_F(RefusedSourceTest, ACompactionWhoseCopyFailsTheCheckKeepsEveryRow)
{
    exec(QStringLiteral("drop table zp"));
    const std::string held = everyRow();
    compact();
    expectKeptAndSelling(QStringLiteral("数据库压缩失败！"), held);
}

// With less memory free than the work would hold, a restore and a compaction refuse before they
// begin and say why; with enough, they go ahead.
TEST_F(RefusedSourceTest, ARestoreOrACompactionWithoutMemoryEnoughRefusesAndSaysWhy)
{
    const QString backup = source(QStringLiteral("好的.bak"));
    FileMaintenance::snapshot(DatabaseFile::path(), Schema::DatabasePassword, backup);
    const std::string backedUp = everyRow();
    sell();
    const std::string held = everyRow();
    FreeMemory::set(qint64(5) << 20);
    EXPECT_FALSE(restore(backup));
    expectKeptAndSelling(QStringLiteral("数据库恢复失败！\n可用内存不足：需要约16 MB，现在只有5 MB可用。请关闭其他程序后再试一次。"), held);
    // Beside its connections a compaction holds every page in use of the file: a few hundred here.
    FreeMemory::set(qint64(16) << 20);
    const std::string beforeCompaction = everyRow();
    user.messages.clear();
    compact();
    expectKeptAndSelling(QStringLiteral("数据库压缩失败！\n可用内存不足：需要约17 MB，现在只有16 MB可用。请关闭其他程序后再试一次。"),
                         beforeCompaction);

    // With just enough, the pages written go to the log as they come instead of staying in memory.
    FreeMemory::set(qint64(17) << 20);
    const std::string compacted = everyRow();
    user.messages.clear();
    compact();
    EXPECT_EQ(user.last().text, QStringLiteral("数据库压缩成功！"));
    EXPECT_EQ(everyRow(), compacted);
    FreeMemory::set(qint64(16) << 20);
    user.messages.clear();
    EXPECT_TRUE(restore(backup));
    EXPECT_EQ(user.last().text, QStringLiteral("数据库恢复成功！"));
    EXPECT_EQ(everyRow(), backedUp);
    EXPECT_TRUE(whole(DatabaseFile::path()));
}

}
