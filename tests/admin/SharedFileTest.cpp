#include "SharedFileFixture.h"
#include "admin/Backup.h"
#include "admin/Compaction.h"
#include "admin/Restore.h"
#include "platform/db/Query.h"
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Two programs on one shop file: the other one sells, committing five vendor rows at a time.
class SharedFileTest : public SharedFileFixture {
protected:
    void SetUp() override
    {
        SharedFileFixture::SetUp();
        exec(QStringLiteral("insert into ghs (mc) values('原有的')"));
    }

    // Starts the other program; it has committed once when this returns. This program's
    // connection is open again.
    std::unique_ptr<ForkedProgram> startSelling()
    {
        DM1->ADOC1->Close();
        const QString file = DatabaseFile::path();
        auto seller = std::make_unique<ForkedProgram>([file](const std::function<void()>& step) {
            Connection c;
            c.ConnectionString = Connection::makeConnectionString(file, Schema::DatabasePassword);
            c.Open();
            for (int n = 1;; ++n) {
                Transaction t(c);
                for (int i = 0; i < 5; ++i)
                    c.Execute(QStringLiteral("insert into ghs (mc) values('售%1')").arg(n));
                t.commit();
                step();
                // A counter rings up one sale after another, not in an endless burst.
                usleep(2000);
            }
        });
        EXPECT_TRUE(seller->waitForSteps(1));
        DM1->ADOC1->Open();
        return seller;
    }
    QString backupFile() const { return folder.filePath(QStringLiteral("备份.bak")); }
    int sold(const QString& file) { return value(file, QStringLiteral("select count(*) from ghs where mc like '售%'")).toInt(); }

    void backUp()
    {
        TFbeifen1 dialog;
        dialog.show();
        dialog.Edit1->setText(backupFile());
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    }
    // Restores the backup, the question confirmed; answers whether the dialog closed.
    bool restore()
    {
        user.answers.push_back(ui::Answer::Ok);
        TFhuifu1 dialog;
        dialog.show();
        dialog.Edit1->setText(backupFile());
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
        return !dialog.isVisible();
    }
    // Compacts the file, the question confirmed.
    void compact()
    {
        user.answers.push_back(ui::Answer::Ok);
        TFyasuo1 dialog;
        dialog.show();
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    }
};

TEST_F(SharedFileTest, BackupsWhileAnotherProgramSellsAreWholeSnapshotsAndTheConnectionWorksAfter)
{
    auto seller = startSelling();
    for (int round = 1; round <= 5; ++round) {
        user.messages.clear();
        backUp();
        EXPECT_EQ(user.texts(), QStringList{QStringLiteral("数据库备份成功！")});
        EXPECT_TRUE(whole(backupFile()));
        EXPECT_EQ(value(backupFile(), QStringLiteral("PRAGMA journal_mode")), QStringLiteral("delete"));
        EXPECT_EQ(withCompanions(backupFile()), QStringList{QStringLiteral("备份.bak")});
        // A snapshot holds whole commits only.
        const int inBackup = sold(backupFile());
        EXPECT_GT(inBackup, 0);
        EXPECT_EQ(inBackup % 5, 0);
        ASSERT_TRUE(DM1->ADOC1->Connected());
        exec(QStringLiteral("insert into kh (bm) values('%1')").arg(round));
        EXPECT_TRUE(seller->waitForSteps(3 * round));
    }
    const int committed = seller->kill();
    EXPECT_GE(count("ghs", "mc like '售%'"), 5 * committed);
    EXPECT_EQ(count("kh"), 6);
}

// A large file backed up while the other program sells: the backup is whole and holds each
// sale whole or not at all, and the other program goes on selling meanwhile.
TEST_F(SharedFileTest, ABackupOfALargeFileWhileAnotherProgramSellsIsWhole)
{
    fillSales();
    auto seller = startSelling();
    backUp();
    EXPECT_TRUE(seller->waitForSteps(seller->steps() + 5));
    seller->kill();
    EXPECT_EQ(user.texts(), QStringList{QStringLiteral("数据库备份成功！")});
    EXPECT_TRUE(whole(backupFile()));
    EXPECT_EQ(sales(backupFile()), QStringLiteral("100000/599986.0"));
    const int inBackup = sold(backupFile());
    EXPECT_GT(inBackup, 0);
    EXPECT_EQ(inBackup % 5, 0);
}

// A backup reads through a connection of its own: the windows at work keep theirs, with the
// lists they show and the lines a counter has rung up but not stored.
TEST_F(SharedFileTest, ABackupLeavesTheWindowsAtWorkAsTheyWere)
{
    Query& vendors = *DM1->AQghs1;
    vendors.SQL.setText(QStringLiteral("SELECT * FROM ghs"));
    vendors.Open();
    QSignalSpy ending(DM1->ADOC1, &Connection::aboutToDisconnect);
    backUp();
    EXPECT_EQ(user.texts(), QStringList{QStringLiteral("数据库备份成功！")});
    EXPECT_EQ(ending.count(), 0);
    ASSERT_TRUE(vendors.Active());
    EXPECT_EQ(vendors.FieldByName(QStringLiteral("mc")).AsString(), QStringLiteral("原有的"));
    EXPECT_TRUE(whole(backupFile()));
}

TEST_F(SharedFileTest, RestoreAndCompactionWaitForTheFileAloneAndLoseNoWriteOfTheOther)
{
    backUp();
    auto seller = startSelling();
    user.messages.clear();
    EXPECT_FALSE(restore());
    EXPECT_EQ(user.texts(), (QStringList{QStringLiteral("真的要恢复数据库吗？"),
                                         QStringLiteral("数据文件正被另一个程序使用，不能恢复。请先退出其他使用本数据文件的程序，再试一次。")}));
    EXPECT_EQ(user.last().caption, QStringLiteral("提示"));
    user.messages.clear();
    compact();
    EXPECT_EQ(user.texts(), (QStringList{QStringLiteral("确定要压缩当前数据库吗？"),
                                         QStringLiteral("数据文件正被另一个程序使用，不能压缩。请先退出其他使用本数据文件的程序，再试一次。")}));
    EXPECT_EQ(user.last().caption, QStringLiteral("提示"));
    ASSERT_TRUE(DM1->ADOC1->Connected());
    EXPECT_TRUE(seller->waitForSteps(5));
    const int committed = seller->kill();
    const int kept = count("ghs", "mc like '售%'");
    EXPECT_GE(kept, 5 * committed);
    EXPECT_EQ(count("ghs", "mc='原有的'"), 1);

    // Alone on the file again: the compaction goes ahead and keeps every write.
    user.messages.clear();
    compact();
    EXPECT_EQ(user.last().text, QStringLiteral("数据库压缩成功！"));
    ASSERT_TRUE(DM1->ADOC1->Connected());
    EXPECT_EQ(count("ghs", "mc like '售%'"), kept);
    EXPECT_TRUE(whole(DatabaseFile::path()));
}

}
