/*
 * Backup and restore run through their dialogs against a real database file, with the clock fixed
 * so that the default backup name carries a known date. The one seeded vendor has an apostrophe in
 * its name, so any quoting of SQL is exercised. The helpers drive each dialog as a user would,
 * queuing the answer to the restore question or the name a browse returns. The results are judged
 * by the vendor list, the scratch files left beside the database, and whether DM1->ADOC1 is
 * connected again. The tests cover round trips, overwriting, unwritable targets, browsing,
 * foreign, damaged and missing files, leaked descriptors, the event loop during the work, and
 * cancelling.
 */
#include "SharedFileFixture.h"
#include "admin/Backup.h"
#include "admin/DatabaseFile.h"
#include "admin/Restore.h"
#include "platform/db/FileMaintenance.h"
#include "platform/types/Clock.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>

namespace {

class BackupRestoreTest : public SharedFileFixture {
protected:
    void SetUp() override
    {
        SharedFileFixture::SetUp();
        // The fixed day gives the name QZL20261212.bak that backupFile expects; TearDown resets
        // the clock with an empty QDateTime.
        Clock::set(QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
        // The doubled quote stores a single apostrophe, which vendors later compares as 老王's 批发.
        exec(QStringLiteral("insert into ghs (mc) values('老王''s 批发')"));
    }
    void TearDown() override
    {
        Clock::set({});
        SharedFileFixture::TearDown();
    }
    QString backupFile() const { return folder.filePath(QStringLiteral("数据备份库/QZL20261212.bak")); }
    // Scratch files of the maintenance beside the database file.
    QStringList scratch() const { return QDir(folder.path()).entryList({Schema::DatabaseFileName + QStringLiteral(".*")}, QDir::Files); }
    // Names are joined in id order with '|', so the comparison checks both which vendors exist and
    // their order.
    QString vendors() { return scalar(QStringLiteral("select group_concat(mc, '|') from (select mc from ghs order by id)")); }

    // No answer is queued here, because a backup asks no question; only its result message is
    // recorded.
    void backUp(const QString& file)
    {
        TFbeifen1 dialog;
        dialog.show();
        dialog.Edit1->setText(file);
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    }
    // Files that are no database of the shop: a text, and a database with another password.
    QStringList foreignFiles()
    {
        // 8192 bytes of 'x' cannot be read as a database, and the second file is a real database
        // opened only with another password.
        const QString text = folder.filePath(QStringLiteral("笔记.bak"));
        QFile f(text);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
        const QString otherKey = folder.filePath(QStringLiteral("别的密码.bak"));
        Schema::createDatabaseFile(otherKey, QStringLiteral("another"));
        return {text, otherKey};
    }
    // Runs a restore from `file` with the question answered; answers whether the dialog closed.
    bool restore(const QString& file, ui::Answer answer = ui::Answer::Ok)
    {
        TFhuifu1 dialog;
        dialog.show();
        dialog.Edit1->setText(file);
        // The answer is queued before the click because the question is asked inside the click
        // handler.
        user.answers.push_back(answer);
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
        // The dialog closes only on success; it stays visible after a refusal or a cancel.
        return !dialog.isVisible();
    }
};

TEST_F(BackupRestoreTest, BackupThenRestoreGivesBackTheSameData)
{
    TFbeifen1 dialog;
    dialog.show();
    EXPECT_EQ(dialog.Edit1->text(), backupFile());
    // Return in the name field starts the backup just as BitBtn1 does.
    QTest::keyClick(dialog.Edit1, Qt::Key_Return);
    EXPECT_EQ(user.last().text, QStringLiteral("数据库备份成功！"));
    EXPECT_EQ(user.last().caption, QStringLiteral("提示"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(DM1->ADOC1->Connected());
    EXPECT_TRUE(DatabaseFile::isShopDatabase(backupFile()));

    exec(QStringLiteral("insert into ghs (mc) values('后来的')"));
    EXPECT_TRUE(restore(backupFile()));
    // mid(1) skips the backup message from the first half of the test.
    EXPECT_EQ(user.texts().mid(1), (QStringList{QStringLiteral("真的要恢复数据库吗？"), QStringLiteral("数据库恢复成功！")}));
    EXPECT_TRUE(DM1->ADOC1->Connected());
    // The vendor inserted after the backup is gone, so the whole file was replaced.
    EXPECT_EQ(vendors(), QStringLiteral("老王's 批发"));
    EXPECT_EQ(scratch(), QStringList());
    // The live database is back in WAL mode after the restore.
    EXPECT_EQ(scalar("PRAGMA journal_mode"), QStringLiteral("wal"));
}

TEST_F(BackupRestoreTest, ASecondBackupOnTheSameDayOverwritesTheFirst)
{
    backUp(backupFile());
    exec(QStringLiteral("insert into ghs (mc) values('后来的')"));
    backUp(backupFile());
    EXPECT_EQ(user.texts(), (QStringList{QStringLiteral("数据库备份成功！"), QStringLiteral("数据库备份成功！")}));
    exec(QStringLiteral("delete from ghs"));
    // The restore gives back both vendors, so the second backup replaced the first rather than
    // keeping it.
    restore(backupFile());
    EXPECT_EQ(vendors(), QStringLiteral("老王's 批发|后来的"));
}

TEST_F(BackupRestoreTest, TheBackupIsAWholePlainFileWithNothingBesideIt)
{
    // Leftovers of an earlier file of that name would be read together with the backup.
    QDir().mkpath(folder.filePath(QStringLiteral("数据备份库")));
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        QFile f(backupFile() + QLatin1String(companion));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    backUp(backupFile());
    EXPECT_EQ(user.texts(), QStringList{QStringLiteral("数据库备份成功！")});
    EXPECT_EQ(withCompanions(backupFile()), QStringList{QStringLiteral("QZL20261212.bak")});
    // Journal mode delete means the backup needs no -wal file to be read completely.
    EXPECT_EQ(value(backupFile(), QStringLiteral("PRAGMA journal_mode")), QStringLiteral("delete"));
    EXPECT_TRUE(whole(backupFile()));
    EXPECT_EQ(value(backupFile(), QStringLiteral("select mc from ghs")), QStringLiteral("老王's 批发"));
    // The backup takes the permissions of the database file.
    EXPECT_EQ(QFile::permissions(backupFile()), QFile::permissions(DatabaseFile::path()));
    // This is checked again after value opened the backup, so reading it leaves no companion files
    // either.
    EXPECT_EQ(withCompanions(backupFile()), QStringList{QStringLiteral("QZL20261212.bak")});
    ASSERT_TRUE(DM1->ADOC1->Connected());
    exec(QStringLiteral("insert into ghs (mc) values('后来的')"));
    EXPECT_EQ(vendors(), QStringLiteral("老王's 批发|后来的"));
}

TEST_F(BackupRestoreTest, ABackupThatCannotBeWrittenFailsAndReconnects)
{
    // Targets are a folder that does not exist and the database file itself; both must fail, and
    // the connection must come back.
    for (const QString& target : {folder.filePath(QStringLiteral("没有的文件夹/x.bak")), DatabaseFile::path()}) {
        // Cleared each round so that only this target's messages are compared.
        user.messages.clear();
        backUp(target);
        EXPECT_EQ(user.texts(), QStringList{QStringLiteral("数据库备份失败！")}) << target.toStdString();
        ASSERT_TRUE(DM1->ADOC1->Connected());
        EXPECT_EQ(vendors(), QStringLiteral("老王's 批发"));
    }
    EXPECT_EQ(scratch(), QStringList());
}

TEST_F(BackupRestoreTest, BrowsingForABackupNameAppendsBakWhenMissing)
{
    // ".bak" is added only when the chosen name does not end in it; "x.bak.old" ends in ".old" and
    // is kept unchanged.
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
    // Blank spaces count as an empty name: the refusal is followed by a browse, whose name gets
    // ".bak" added and is not written.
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
    // The single message is the backup's refusal; the empty restore name browses without any
    // message.
    EXPECT_EQ(user.messages.size(), 1u);
}

TEST_F(BackupRestoreTest, ARestoreFromAFileThatIsNoDatabaseOfTheShopKeepsTheData)
{
    // The text file, the database with another password, and a path that does not exist.
    const QStringList refused = foreignFiles() << folder.filePath(QStringLiteral("不存在.bak"));
    for (const QString& file : refused) {
        user.messages.clear();
        EXPECT_FALSE(restore(file)) << file.toStdString();
        EXPECT_EQ(user.last().text, QStringLiteral("数据库恢复失败！"));
        EXPECT_EQ(user.last().caption, QStringLiteral("提示"));
        EXPECT_TRUE(DM1->ADOC1->Connected());
        EXPECT_EQ(vendors(), QStringLiteral("老王's 批发"));
    }
    EXPECT_EQ(scratch(), QStringList());
}

// The database file chosen as its own backup: it is checked and stays as it is.
TEST_F(BackupRestoreTest, RestoringTheDatabaseFileFromItselfKeepsTheData)
{
    EXPECT_TRUE(restore(DatabaseFile::path()));
    EXPECT_EQ(user.texts(), (QStringList{QStringLiteral("真的要恢复数据库吗？"), QStringLiteral("数据库恢复成功！")}));
    ASSERT_TRUE(DM1->ADOC1->Connected());
    EXPECT_EQ(vendors(), QStringLiteral("老王's 批发"));
    EXPECT_EQ(scratch(), QStringList());
}

TEST_F(BackupRestoreTest, ADamagedBackupIsRefusedBeforeAnythingIsReplaced)
{
    // The recursive CTE counts 1 to 2000 and gives each row a 300-character remark, so the file
    // spans many pages.
    exec(QStringLiteral("with recursive n(i) as (select 1 union all select i+1 from n where i<2000) "
                        "insert into kh (bm, bz) select i, printf('%.300c', 'x') from n"));
    backUp(backupFile());
    QFile backup(backupFile());
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    const QByteArray whole = backup.readAll();
    backup.close();
    constexpr int Page = 1024;
    QByteArray zeroed = whole;
    // The offset is page-aligned near the middle: for instance 1,000,000 bytes gives
    // 1000000/1024=976, /2=488, *1024=499712.
    zeroed.replace(whole.size() / Page / 2 * Page, Page, QByteArray(Page, '\0'));
    // The second damaged copy is truncated to half its length.
    const std::pair<const char*, QByteArray> damaged[] = {{"一页清零.bak", zeroed}, {"截短.bak", whole.left(whole.size() / 2)}};

    // The vendor is added after the backup, so any replacement of the data would show up in
    // vendors.
    exec(QStringLiteral("insert into ghs (mc) values('后来的')"));
    for (const auto& [name, bytes] : damaged) {
        const QString file = folder.filePath(QString::fromUtf8(name));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        user.messages.clear();
        EXPECT_FALSE(restore(file)) << name;
        EXPECT_EQ(user.last().text, QStringLiteral("数据库恢复失败！"));
        ASSERT_TRUE(DM1->ADOC1->Connected());
        EXPECT_EQ(vendors(), QStringLiteral("老王's 批发|后来的"));
        // 2001 rows are the 2000 inserted plus the one kh held before.
        EXPECT_EQ(count("kh"), 2001);
        EXPECT_EQ(scalar("PRAGMA integrity_check"), QStringLiteral("ok"));
        EXPECT_EQ(scratch(), QStringList());
    }
}

// One changed byte in a page read only for an index, for a table's rows or for the rest of a
// long text: the check of a copy refuses it, and a restore from it replaces nothing.
TEST_F(BackupRestoreTest, AByteChangedInAnIndexATableOrAnOverflowPageIsRefused)
{
    // The long remark is the last thing written, into a file with no free page: its overflow
    // pages are the file's last.
    exec(QStringLiteral("update ghs set bz = printf('%.3000c', 'x')"));
    backUp(backupFile());
    ASSERT_EQ(user.texts(), QStringList{QStringLiteral("数据库备份成功！")});
    // The comment above depends on there being no free page, so this is asserted before any page
    // is chosen.
    ASSERT_EQ(value(backupFile(), QStringLiteral("PRAGMA freelist_count")), QStringLiteral("0"));
    const QString rootOf = QStringLiteral("select rootpage from sqlite_master where name = ");
    // The pages chosen are the root page of the index, the root page of the table, and the last
    // page, which holds the remark's overflow.
    const std::pair<const char*, int> pages[] = {
        {"索引.bak", value(backupFile(), rootOf + QStringLiteral("'ix_ghs_mc'")).toInt()},
        {"表.bak", value(backupFile(), rootOf + QStringLiteral("'ghs'")).toInt()},
        {"溢出页.bak", value(backupFile(), QStringLiteral("PRAGMA page_count")).toInt()},
    };
    const int pageSize = value(backupFile(), QStringLiteral("PRAGMA page_size")).toInt();
    QFile backup(backupFile());
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    const QByteArray original = backup.readAll();
    backup.close();

    exec(QStringLiteral("insert into ghs (mc) values('后来的')"));
    for (const auto& [name, page] : pages) {
        SCOPED_TRACE(name);
        QByteArray bytes = original;
        // Pages are numbered from 1. With 4096-byte pages, page 3 gives 2*4096+2048=10240.
        // Requiring page > 1 keeps the file header untouched.
        const qsizetype at = qsizetype(page - 1) * pageSize + pageSize / 2;
        ASSERT_GT(page, 1);
        // XOR with 1 flips only the lowest bit of the byte.
        bytes[at] = char(bytes[at] ^ 0x01);
        const QString file = folder.filePath(QString::fromUtf8(name));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        // The check alone already throws DbError with the shop password, before any restore is
        // tried.
        EXPECT_THROW(FileMaintenance::verify(file, Schema::DatabasePassword), DbError);
        user.messages.clear();
        EXPECT_FALSE(restore(file));
        EXPECT_EQ(user.last().text, QStringLiteral("数据库恢复失败！"));
        ASSERT_TRUE(DM1->ADOC1->Connected());
        EXPECT_EQ(vendors(), QStringLiteral("老王's 批发|后来的"));
        // The remark still has its 3000 characters, so its overflow pages were not replaced.
        EXPECT_EQ(scalar("select length(bz) from ghs where mc = '老王''s 批发'"), QStringLiteral("3000"));
        EXPECT_EQ(scalar("PRAGMA integrity_check"), QStringLiteral("ok"));
        EXPECT_EQ(scratch(), QStringList());
    }
}

TEST_F(BackupRestoreTest, RefusedRestoreFilesLeaveNoFileOpen)
{
    const auto openFiles = [] {
        // Counts the entries in /proc/self/fd, so this test relies on a Linux-style /proc.
        const auto entries = std::filesystem::directory_iterator("/proc/self/fd");
        return std::distance(begin(entries), end(entries));
    };
    const QString withoutTables = folder.filePath(QStringLiteral("空的.bak"));
    Schema::createDatabaseFile(withoutTables);
    // Dropping zp needs a read-write open; a drop returns no row, so value gives an empty string.
    ASSERT_EQ(value(withoutTables, QStringLiteral("drop table zp"), SQLITE_OPEN_READWRITE), QString());
    const QStringList refused = foreignFiles() << withoutTables;

    const auto refuse = [&](int round) {
        // round % 3 cycles through the three refused files.
        const QString& file = refused[round % 3];
        EXPECT_FALSE(restore(file)) << file.toStdString();
        EXPECT_EQ(user.last().text, QStringLiteral("数据库恢复失败！"));
    };
    // Counted from the end of a first refusal: the engine closes a descriptor of the database
    // file, which this process opened more than once, only once no lock of it is left.
    refuse(0);
    const long before = openFiles();
    for (int round = 1; round <= 10; ++round)
        refuse(round);
    // Ten more refusals must leave the count of descriptors exactly where it was.
    EXPECT_EQ(openFiles(), before);
    ASSERT_TRUE(DM1->ADOC1->Connected());
    EXPECT_EQ(vendors(), QStringLiteral("老王's 批发"));
}

// While the file is copied and checked the windows go on painting under the busy cursor, and
// whatever the user does meanwhile waits for the end: no second backup, no closed dialog.
TEST_F(BackupRestoreTest, WhileABackupRunsTheWindowsPaintAndTheUserWaits)
{
    // A large sales table keeps the work running long enough for the timer to fire.
    fillSales();
    TFbeifen1 dialog;
    dialog.show();
    dialog.Edit1->setText(backupFile());
    // The event loop that paints the windows turns while the work runs.
    int turns = 0;
    QTimer turning;
    QObject::connect(&turning, &QTimer::timeout, [&] { ++turns; });
    turning.start(5);
    Qt::CursorShape cursor = Qt::ArrowCursor;
    bool stayedOpen = false;
    // A zero-time single shot runs only when the event loop turns, which happens inside the backup
    // started below. There it records the cursor, then tries a second backup, Escape and close;
    // close returns false when it is refused.
    QTimer::singleShot(0, &dialog, [&] {
        cursor = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        stayedOpen = !dialog.close();
    });
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(cursor, Qt::WaitCursor);
    EXPECT_TRUE(stayedOpen);
    EXPECT_GT(turns, 0);
    // The override cursor is removed once the work ends.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A single success message shows that the click made during the work started no second backup.
    EXPECT_EQ(user.texts(), QStringList{QStringLiteral("数据库备份成功！")});
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(sales(backupFile()), QStringLiteral("100000/599986.0"));
}

TEST_F(BackupRestoreTest, ACancelledRestoreChangesNothing)
{
    backUp(backupFile());
    exec(QStringLiteral("insert into ghs (mc) values('后来的')"));
    user.messages.clear();
    // With Cancel the dialog stays open, so restore returns false.
    EXPECT_FALSE(restore(backupFile(), ui::Answer::Cancel));
    EXPECT_EQ(user.texts(), QStringList{QStringLiteral("真的要恢复数据库吗？")});
    EXPECT_EQ(user.last().buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(vendors(), QStringLiteral("老王's 批发|后来的"));
}

}
