#include "db_fixture.h"
#include <QFile>

namespace {

QByteArray bytes(const QString& file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST_F(DbFixture, ConnectRefusesBadFilesAndChangesNothing)
{
    conn.Close();
    const QString other = QDir(dir.path()).filePath("other.db");
    const QString missing = QDir(dir.path()).filePath("missing.db");
    QFile junk(other);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    const QString empty = QDir(dir.path()).filePath("empty.db");
    QFile(empty).open(QIODevice::WriteOnly);

    struct Case { QString file, password; } cases[] = {
        {missing, "secret"}, {file, "wrong"}, {other, "secret"}, {empty, "secret"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString() + " / " + c.password.toStdString());
        const bool existed = QFile::exists(c.file);
        const QByteArray before = existed ? bytes(c.file) : QByteArray();
        Connection bad;
        bad.ConnectionString = Connection::makeConnectionString(c.file, c.password);
        EXPECT_THROW(bad.Open(), DbError);
        EXPECT_FALSE(bad.Connected());
        EXPECT_EQ(QFile::exists(c.file), existed);
        if (existed) {
            EXPECT_EQ(bytes(c.file), before);
        }
    }
}

TEST_F(DbFixture, FileIsEncrypted)
{
    exec("insert into yhsz values('明文可见','681')");
    conn.Close();
    const QByteArray raw = bytes(file);
    EXPECT_FALSE(raw.startsWith("SQLite format 3"));
    EXPECT_FALSE(raw.contains(QStringLiteral("明文可见").toUtf8()));
}

TEST(ConnectionString, ReadsFileAndPasswordInEitherSpelling)
{
    Connection c;
    c.ConnectionString = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\shop\\QZLData1.mdb;"
                                        "Persist Security Info=False;Jet OLEDB:Database Password=Dp6hWj4j");
    EXPECT_EQ(c.fileName(), "C:/shop/QZLData1.mdb");
    EXPECT_EQ(c.password(), "Dp6hWj4j");
}

}
