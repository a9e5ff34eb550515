#include "SharedFileFixture.h"
#include "admin/Compaction.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

namespace {

class CompactionTest : public SharedFileFixture {
protected:
    void SetUp() override
    {
        SharedFileFixture::SetUp();
        exec(QStringLiteral("insert into ghs (mc) values('留下的')"));
        // Pages freed by a large delete stay in the file until it is compacted.
        exec(QStringLiteral("with recursive n(i) as (select 1 union all select i+1 from n where i<3000) "
                            "insert into kh (bm, bz) select i, printf('%.300c', 'x') from n"));
        exec(QStringLiteral("delete from kh where id > 10"));
    }
    // The size of the database file with everything written into it: the connection is
    // closed for the measure, which takes the log into the file.
    qint64 fileSize()
    {
        DM1->ADOC1->Close();
        const qint64 size = QFileInfo(DatabaseFile::path()).size();
        DM1->ADOC1->Open();
        return size;
    }
    // What the database holds, as far as the tests change it.
    QString content() { return scalar("select (select group_concat(mc) from ghs) || '/' || (select count(*) || '/' || total(length(bz)) from kh)"); }
    // Scratch and journal files the compaction might leave beside the database file.
    QStringList leftovers() const
    {
        return QDir(folder.path()).entryList({Schema::DatabaseFileName + QStringLiteral(".*"), Schema::DatabaseFileName + QStringLiteral("-journal")},
                                             QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }
    void compact(ui::Answer answer)
    {
        TFyasuo1 dialog;
        dialog.show();
        user.answers.push_back(answer);
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    }
};

TEST_F(CompactionTest, KeepsTheDataAndThePasswordAndMakesTheFileSmaller)
{
    const qint64 before = fileSize();
    const QString held = content();
    compact(ui::Answer::Ok);
    EXPECT_EQ(user.texts(), (QStringList{QStringLiteral("确定要压缩当前数据库吗？"), QStringLiteral("数据库压缩成功！")}));
    EXPECT_EQ(user.last().caption, QStringLiteral("提示"));
    EXPECT_EQ(leftovers(), QStringList());
    ASSERT_TRUE(DM1->ADOC1->Connected());
    EXPECT_EQ(content(), held);
    EXPECT_EQ(count("quanxian"), 9);
    EXPECT_EQ(scalar("PRAGMA journal_mode"), QStringLiteral("wal"));
    EXPECT_LT(fileSize(), before / 10);
    // Numbering goes on where it was.
    exec(QStringLiteral("insert into kh (bm) values('新')"));
    EXPECT_EQ(scalar("select max(id) from kh"), QStringLiteral("3002"));
    EXPECT_TRUE(whole(DatabaseFile::path()));
    EXPECT_TRUE(DatabaseFile::isShopDatabase(DatabaseFile::path()));
}

TEST_F(CompactionTest, CancelLeavesTheFileAlone)
{
    const qint64 size = fileSize();
    compact(ui::Answer::Cancel);
    EXPECT_EQ(user.texts(), QStringList{QStringLiteral("确定要压缩当前数据库吗？")});
    EXPECT_TRUE(DM1->ADOC1->Connected());
    EXPECT_EQ(fileSize(), size);
}

// A compacted copy that fails the check of a shop database replaces nothing.
TEST_F(CompactionTest, ACopyFailingTheCheckLeavesTheDatabaseAsItWas)
{
    exec(QStringLiteral("drop table zp"));
    const qint64 size = fileSize();
    const QString held = content();
    compact(ui::Answer::Ok);
    EXPECT_EQ(user.last().text, QStringLiteral("数据库压缩失败！"));
    EXPECT_EQ(user.last().caption, QStringLiteral("提示"));
    ASSERT_TRUE(DM1->ADOC1->Connected());
    EXPECT_EQ(content(), held);
    EXPECT_EQ(fileSize(), size);
    EXPECT_TRUE(whole(DatabaseFile::path()));
    EXPECT_EQ(leftovers(), QStringList());
}

}
