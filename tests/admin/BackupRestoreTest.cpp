#include "ProgramFolderFixture.h"
#include "admin/Backup.h"
#include "admin/DatabaseFile.h"
#include "admin/Restore.h"
#include "platform/types/Clock.h"
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

class BackupRestoreTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        Clock::set(QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
        exec(QStringLiteral("insert into ghs (mc) values('老王''s 批发')"));
    }
    void TearDown() override
    {
        Clock::set({});
        ProgramFolderFixture::TearDown();
    }
    QString backupFile() const { return folder.filePath(QStringLiteral("数据备份库/QZL20261212.bak")); }
    QString vendors() { return scalar(QStringLiteral("select group_concat(mc, '|') from (select mc from ghs order by id)")); }

    void backUp(const QString& file)
    {
        TFbeifen1 dialog;
        dialog.show();
        dialog.Edit1->setText(file);
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    }
    // Runs a restore from `file` with the question answered; answers whether the dialog closed.
    bool restore(const QString& file, ui::Answer answer = ui::Answer::Ok)
    {
        TFhuifu1 dialog;
        dialog.show();
        dialog.Edit1->setText(file);
        user.answers.push_back(answer);
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
        return !dialog.isVisible();
    }
};

TEST_F(BackupRestoreTest, BackupThenRestoreGivesBackTheSameData)
{
    TFbeifen1 dialog;
    dialog.show();
    EXPECT_EQ(dialog.Edit1->text(), backupFile());
    QTest::keyClick(dialog.Edit1, Qt::Key_Return);
    EXPECT_EQ(user.last().text, QStringLiteral("数据库备份成功！"));
    EXPECT_EQ(user.last().caption, QStringLiteral("提示"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(DM1->ADOC1->Connected());
    EXPECT_TRUE(DatabaseFile::isShopDatabase(backupFile()));

    exec(QStringLiteral("insert into ghs (mc) values('后来的')"));
    EXPECT_TRUE(restore(backupFile()));
    EXPECT_EQ(user.texts().mid(1), (QStringList{QStringLiteral("真的要恢复数据库吗？"), QStringLiteral("数据库恢复成功！")}));
    EXPECT_TRUE(DM1->ADOC1->Connected());
    EXPECT_EQ(vendors(), QStringLiteral("老王's 批发"));
}

TEST_F(BackupRestoreTest, ASecondBackupOnTheSameDayOverwritesTheFirst)
{
    backUp(backupFile());
    exec(QStringLiteral("insert into ghs (mc) values('后来的')"));
    backUp(backupFile());
    EXPECT_EQ(user.texts(), (QStringList{QStringLiteral("数据库备份成功！"), QStringLiteral("数据库备份成功！")}));
    exec(QStringLiteral("delete from ghs"));
    restore(backupFile());
    EXPECT_EQ(vendors(), QStringLiteral("老王's 批发|后来的"));
}

TEST_F(BackupRestoreTest, ABackupThatCannotBeWrittenFailsAndReconnects)
{
    backUp(folder.filePath(QStringLiteral("没有的文件夹/x.bak")));
    EXPECT_EQ(user.texts(), QStringList{QStringLiteral("数据库备份失败！")});
    EXPECT_TRUE(DM1->ADOC1->Connected());
}

TEST_F(BackupRestoreTest, BrowsingForABackupNameAppendsBakWhenMissing)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/备份/一号"), QStringLiteral("/备份/一号.bak")},
        {QStringLiteral("/备份/一号.bak"), QStringLiteral("/备份/一号.bak")},
        {QStringLiteral("/备份/x.bak.old"), QStringLiteral("/备份/x.bak.old")},
    };
    for (const auto& [chosen, expected] : cases) {
        TFbeifen1 dialog;
        user.fileNames.push_back(chosen);
        QTest::mouseClick(dialog.SpeedButton1, Qt::LeftButton);
        EXPECT_EQ(dialog.Edit1->text(), expected);
    }
}

TEST_F(BackupRestoreTest, AnEmptyNameIsRefusedAndBrowses)
{
    TFbeifen1 backup;
    backup.show();
    backup.Edit1->setText(QStringLiteral("  "));
    user.fileNames.push_back(folder.filePath(QStringLiteral("选的")));
    QTest::mouseClick(backup.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(user.texts(), QStringList{QStringLiteral("数据库备份文件不可为空！")});
    EXPECT_EQ(backup.Edit1->text(), folder.filePath(QStringLiteral("选的.bak")));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("选的.bak"))));

    TFhuifu1 restore;
    restore.show();
    EXPECT_TRUE(restore.Edit1->text().isEmpty());
    user.fileNames.push_back(backupFile());
    QTest::keyClick(restore.Edit1, Qt::Key_Return);   // Enter in an empty name browses
    EXPECT_EQ(restore.Edit1->text(), backupFile());
    EXPECT_EQ(user.messages.size(), 1u);
}

TEST_F(BackupRestoreTest, ARestoreFromAFileThatIsNoDatabaseOfTheShopKeepsTheData)
{
    const QString text = folder.filePath(QStringLiteral("笔记.bak"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(8192, 'x'));
    f.close();
    const QString otherKey = folder.filePath(QStringLiteral("别的密码.bak"));
    Schema::createDatabaseFile(otherKey, QStringLiteral("another"));

    for (const QString& file : {text, otherKey, folder.filePath(QStringLiteral("不存在.bak"))}) {
        user.messages.clear();
        EXPECT_FALSE(restore(file)) << file.toStdString();
        EXPECT_EQ(user.last().text, QStringLiteral("数据库恢复失败！"));
        EXPECT_EQ(user.last().caption, QStringLiteral("提示"));
        EXPECT_TRUE(DM1->ADOC1->Connected());
        EXPECT_EQ(vendors(), QStringLiteral("老王's 批发"));
    }
    // Beside the shop file only the open connection's write-ahead log and its index.
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("QZLData1*")}, QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("QZLData1.mdb"), QStringLiteral("QZLData1.mdb-shm"), QStringLiteral("QZLData1.mdb-wal")}));
}

TEST_F(BackupRestoreTest, ACancelledRestoreChangesNothing)
{
    backUp(backupFile());
    exec(QStringLiteral("insert into ghs (mc) values('后来的')"));
    user.messages.clear();
    EXPECT_FALSE(restore(backupFile(), ui::Answer::Cancel));
    EXPECT_EQ(user.texts(), QStringList{QStringLiteral("真的要恢复数据库吗？")});
    EXPECT_EQ(user.last().buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(vendors(), QStringLiteral("老王's 批发|后来的"));
}

}
