#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/WorkbookSource.h"
#include "SmallWorkbook.h"
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

namespace {

const QString Sample = QDir(QStringLiteral(TESTS_DIR)).filePath(QStringLiteral("fixtures/sample.xls"));
const QString Formulas = QDir(QStringLiteral(TESTS_DIR)).filePath(QStringLiteral("fixtures/formulas.xls"));

QString source(const QString& file, const QString& sheet = QStringLiteral("Sheet1"))
{
    return QStringLiteral("[excel 8.0;database=") + file + QStringLiteral("].[") + sheet + QStringLiteral("$]");
}

// A keyed database with one table t(a, b) to import into.
class WorkbookStatement : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString file = dir.filePath(QStringLiteral("shop.db"));
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
        sqlite3_exec(db, "PRAGMA key='k'; CREATE TABLE t (a TEXT, b TEXT, n REAL)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        connection.ConnectionString = Connection::makeConnectionString(file, QStringLiteral("k"));
        connection.Open();
    }
    void run(const QString& sql)
    {
        Query q(&connection);
        q.SQL.setText(sql);
        q.ExecSQL();
    }
    QStringList rows()
    {
        Query q(&connection);
        q.SQL.setText(QStringLiteral("select a, b, n from t order by rowid"));
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << q.Fields(0).AsString() + QLatin1Char('|') + q.Fields(1).AsString() + QLatin1Char('|') + q.Fields(2).AsString();
        return out;
    }
    QTemporaryDir dir;
    Connection connection;
};

}

TEST(WorkbookSourceRead, HeadingsNameColumnsAndEmptyRowsAreLeftOut)
{
    const auto sheet = WorkbookSource::read(Sample, QStringLiteral("Sheet1"));
    EXPECT_EQ(sheet.headings, (QStringList{"code", "amount", "day", "F4", "phone"}));
    ASSERT_EQ(sheet.rows.size(), 2u);
    const auto& first = sheet.rows[0];
    EXPECT_EQ(first[0], QVariant(QStringLiteral("0012")));   // a text cell keeps its zeros
    EXPECT_DOUBLE_EQ(first[1].toDouble(), 12.5);
    EXPECT_EQ(first[2], QVariant(QDate(2024, 1, 5)));
    EXPECT_EQ(first[4].typeId(), QMetaType::LongLong);       // whole numbers read as integers
    EXPECT_EQ(first[4].toLongLong(), 13800138000LL);
    EXPECT_TRUE(sheet.rows[1][2].isNull());
}

// FreeXL reports a formula cell as empty: the result the suite stored with it is read instead.
TEST(WorkbookSourceRead, FormulaCellsHoldTheirStoredResults)
{
    const auto sheet = WorkbookSource::read(Formulas, QStringLiteral("Sheet1"));
    ASSERT_EQ(sheet.rows.size(), 2u);   // the formula filled down over empty cells shows 0: no row
    EXPECT_EQ(sheet.rows[0], (std::vector<QVariant>{QVariant::fromValue<qint64>(2), QVariant::fromValue<qint64>(6),
                                                    QDate(1990, 2, 2), QStringLiteral("x2")}));
    EXPECT_EQ(sheet.rows[1][0].toLongLong(), 0);   // a typed 0 makes a row
    EXPECT_EQ(sheet.rows[1][1].toLongLong(), 0);
}

// The text result of a formula comes in a record of its own; without it the cell is refused
// by name, never read as empty.
TEST(WorkbookSourceRead, AFormulaWithoutAStoredResultIsRefusedByItsCell)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("formulas.xls"));
    QFile in(Formulas);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray bytes = in.readAll();
    const QByteArray textResult("\x07\x02\x05\x00\x02\x00\x00x2", 9);   // the record holding "x2"
    const qsizetype at = bytes.indexOf(textResult);
    ASSERT_GE(at, 0);
    bytes[at] = '\x34';   // now a record of no meaning here
    bytes[at + 1] = '\x12';
    QFile out(copy);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    try {
        WorkbookSource::read(copy, QStringLiteral("Sheet1"));
        ADD_FAILURE() << "read";
    } catch (const WorkbookSource::Refused& e) {
        EXPECT_EQ(e.message(), QStringLiteral("单元格D2（label）的公式没有可用的结果，请把公式改成数值后再导入。"));
    }
}

TEST(WorkbookSourceRead, RefusesWhatIsNoWorksheet)
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("plain.xls"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a workbook");
    f.close();
    const std::pair<QString, QString> cases[] = {
        {dir.filePath(QStringLiteral("missing.xls")), QStringLiteral("Sheet1")},
        {text, QStringLiteral("Sheet1")},
        {Sample, QStringLiteral("Sheet2")},
    };
    for (const auto& [file, sheet] : cases)
        EXPECT_THROW(WorkbookSource::read(file, sheet), DbError) << file.toStdString() << " " << sheet.toStdString();
}

TEST_F(WorkbookStatement, InsertSelectReadsTheSheetAndItsFilter)
{
    const QString insert = QStringLiteral("INSERT INTO  t (a,b,n) SELECT code,phone,amount FROM ") + source(Sample)
                         + QStringLiteral(" where code not in (select a from t)");
    run(insert);
    run(insert);
    EXPECT_EQ(rows(), (QStringList{"0012|13800138000|12.5", "0013||3"}));
}

TEST_F(WorkbookStatement, ANumberInTheSheetMatchesItsDigitsStoredAsText)
{
    run(QStringLiteral("INSERT INTO t (a,b) VALUES ('known','13800138000')"));
    run(QStringLiteral("INSERT INTO t (a,b) SELECT code,phone FROM ") + source(Sample)
        + QStringLiteral(" where phone not in (select b from t)"));
    EXPECT_EQ(rows(), (QStringList{"known|13800138000|"}));
}

TEST_F(WorkbookStatement, OpensAsAResult)
{
    Query q(&connection);
    q.SQL.Add(QStringLiteral("select code, day from ") + source(Sample));
    q.Open();
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName(QStringLiteral("day")).AsString(), QStringLiteral("2024-01-05"));
}

// Dates read as the program writes them; a caller may ask for another text under a heading.
TEST_F(WorkbookStatement, DateCellsReadAsTheProgramsDateText)
{
    const QString insert = QStringLiteral("INSERT INTO t (a,b) SELECT code,day FROM ") + source(Sample);
    run(insert);
    {
        const WorkbookSource::DateFormats birthdays({{QStringLiteral("day"), QStringLiteral("yyyyMMdd")}});
        run(insert);
    }
    run(QStringLiteral("INSERT INTO t (a,b) SELECT label,day FROM ") + source(Formulas));
    EXPECT_EQ(rows(), (QStringList{"0012|2024-01-05|", "0013||", "0012|20240105|", "0013||", "x2|1990-02-02|", "||"}));
}

TEST_F(WorkbookStatement, AMissingHeadingOrSheetFailsAndInsertsNothing)
{
    EXPECT_THROW(run(QStringLiteral("INSERT INTO t (a) SELECT 名称 FROM ") + source(Sample)), DbError);
    EXPECT_THROW(run(QStringLiteral("INSERT INTO t (a) SELECT code FROM ") + source(Sample, QStringLiteral("Sheet9"))), DbError);
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(WorkbookStatement, AnEngineFailureReadingTheSheetIsToldInChinese)
{
    // The sheet goes into a temporary table first: refused on a connection that may not write.
    run(QStringLiteral("PRAGMA query_only = ON"));
    try {
        run(QStringLiteral("INSERT INTO t (a) SELECT code FROM ") + source(Sample));
        FAIL() << "the sheet was read";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::ReadOnly);
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("数据文件不能写入"))) << e.message().toStdString();
    }
}

TEST_F(WorkbookStatement, AFileNameNeverEndsTheStatement)
{
    const QString odd = dir.filePath(QStringLiteral("x].[Sheet1$]; delete from t; --.xls"));
    ASSERT_TRUE(QFile::copy(Sample, odd));
    run(QStringLiteral("INSERT INTO t (a) VALUES ('kept')"));
    run(QStringLiteral("INSERT INTO t (a) SELECT code FROM ") + source(odd));
    EXPECT_EQ(rows(), (QStringList{"kept||", "0012||", "0013||"}));
}

// A text longer than a record of the file goes on in the next one: read whole. One that goes
// on over two more (10 000 characters of two bytes) with another text behind it is more than
// the reader takes, and the refusal names its cell.
TEST_F(WorkbookStatement, ALongTextIsReadWholeOrRefusedByItsCell)
{
    const QString file = dir.filePath(QStringLiteral("long.xls"));
    const QString cell(10000, u'x');
    ASSERT_TRUE(SmallWorkbook({{QStringLiteral("a"), QStringLiteral("b")}, {cell, QStringLiteral("尾")}}).write(file));
    run(QStringLiteral("INSERT INTO t (a,b) SELECT a,b FROM ") + source(file));
    EXPECT_EQ(rows(), QStringList{cell + QStringLiteral("|尾|")});

    ASSERT_TRUE(SmallWorkbook({{QStringLiteral(" 备注 "), QStringLiteral("b")}, {QString(10000, u'长'), QStringLiteral("尾")}})
                    .write(file));
    try {
        run(QStringLiteral("INSERT INTO t (a,b) SELECT 备注,b FROM ") + source(file));
        ADD_FAILURE() << "read";
    } catch (const WorkbookSource::Refused& e) {
        EXPECT_EQ(e.message(), QStringLiteral("单元格A2（备注）的文字太长（10000个字），无法读取，请缩短后再导入。"));
    }
    EXPECT_EQ(rows(), QStringList{cell + QStringLiteral("|尾|")});
}
