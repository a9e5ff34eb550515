#include "ProgramFolderFixture.h"
#include "admin/Compaction.h"
#include "admin/DatabaseFile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

namespace {

class CompactionTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        exec(QStringLiteral("insert into ghs (mc) values('留下的')"));
        // Pages freed by a large delete stay in the file until it is compacted.
        exec(QStringLiteral("with recursive n(i) as (select 1 union all select i+1 from n where i<3000) "
                            "insert into kh (bm, bz) select i, printf('%.300c', 'x') from n"));
        exec(QStringLiteral("delete from kh"));
    }
    qint64 fileSize() const { return QFileInfo(DatabaseFile::path()).size(); }
    QByteArray fileBytes() const
    {
        QFile f(DatabaseFile::path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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
    compact(ui::Answer::Ok);
    EXPECT_EQ(user.texts(), (QStringList{QStringLiteral("确定要压缩当前数据库吗？"), QStringLiteral("数据库压缩成功！")}));
    EXPECT_EQ(user.last().caption, QStringLiteral("提示"));
    EXPECT_LT(fileSize(), before);
    EXPECT_FALSE(QFile::exists(DatabaseFile::path() + QStringLiteral(".tmp")));
    ASSERT_TRUE(DM1->ADOC1->Connected());
    EXPECT_EQ(scalar("select mc from ghs"), QStringLiteral("留下的"));
    EXPECT_EQ(count("quanxian"), 9);
    // Numbering goes on where it was.
    exec(QStringLiteral("insert into kh (bm) values('新')"));
    EXPECT_EQ(scalar("select id from kh"), QStringLiteral("3001"));
    EXPECT_TRUE(DatabaseFile::isShopDatabase(DatabaseFile::path()));
}

TEST_F(CompactionTest, CancelLeavesTheFileAlone)
{
    const QByteArray before = fileBytes();
    compact(ui::Answer::Cancel);
    EXPECT_EQ(user.texts(), QStringList{QStringLiteral("确定要压缩当前数据库吗？")});
    EXPECT_EQ(fileBytes(), before);
    EXPECT_TRUE(DM1->ADOC1->Connected());
}

TEST_F(CompactionTest, AFailureBeforeTheRenameLeavesTheDatabaseAsItWas)
{
    // A folder in the way of the compacted copy cannot be replaced.
    QDir(folder.path()).mkpath(Schema::DatabaseFileName + QStringLiteral(".tmp/x"));
    DM1->ADOC1->Close();
    const QByteArray before = fileBytes();
    DM1->ADOC1->Open();
    compact(ui::Answer::Ok);
    EXPECT_EQ(user.last().text, QStringLiteral("数据库压缩失败！"));
    EXPECT_EQ(user.last().caption, QStringLiteral("提示"));
    ASSERT_TRUE(DM1->ADOC1->Connected());
    DM1->ADOC1->Close();
    EXPECT_EQ(fileBytes(), before);
}

}
