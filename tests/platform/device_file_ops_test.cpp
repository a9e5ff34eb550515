/*
 * Checks FileOps::copyFile on Chinese-named files in a fresh temporary folder. A good copy
 * replaces the target's bytes, and a failed one leaves the target untouched. In both cases no
 * extra file is left beside them. read returns a marker instead of failing, so a missing file
 * shows as a mismatch.
 */
#include "platform/device/FileOps.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FileOpsTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    void write(const char* name, const QByteArray& bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const char* name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files); }

    QTemporaryDir dir;
};

TEST_F(FileOpsTest, CopyOverwritesTheTargetAndLeavesNothingElse)
{
    // 3 << 20 is 3,145,728 bytes.
    write("源", QByteArray(3 << 20, 'a'));   // more than one block
    write("目标", "old");
    EXPECT_TRUE(FileOps::copyFile(path("源"), path("目标")));
    EXPECT_EQ(read("目标"), QByteArray(3 << 20, 'a'));
    // Only these two names may be listed, so no temporary or partial file may remain.
    EXPECT_EQ(files(), (QStringList{QStringLiteral("源"), QStringLiteral("目标")}));
}

TEST_F(FileOpsTest, AFailedCopyLeavesTheTargetAsItWas)
{
    write("目标", "old");
    EXPECT_FALSE(FileOps::copyFile(path("没有"), path("目标")));
    // This call fails on the target side, because its folder does not exist.
    EXPECT_FALSE(FileOps::copyFile(path("目标"), path("没有的文件夹/x")));
    EXPECT_EQ(read("目标"), QByteArray("old"));
    EXPECT_EQ(files(), QStringList{QStringLiteral("目标")});
}

}
