/*
 * Tests exporting a data grid to an .xlsx workbook. The fixture makes the spreadsheet check pass
 * and binds a grid to the vendors data source with three columns, the middle one hidden.
 * ExportGridToExcel writes the workbook and hands it to the desktop, which the fake user records
 * in shellOpened. WrittenSheet reads that file back through the external unzip tool and parses the
 * shared strings, the first sheet's cells and its column styles. TearDown deletes every
 * handed-over file, since nothing really opens them.
 */
#include "ListFixture.h"
#include "common/ExportGridToExcel.h"
#include "platform/excel/Excel.h"
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// The cells of the first sheet of an .xlsx file, by reference ("A1"), read back with unzip.
struct WrittenSheet {
    // Only cells with a value element are recorded. Each value is read as an index into the shared
    // strings, so every value must be stored as shared text.
    QMap<QString, QString> cells;
    QMap<int, int> columnStyles;   // sheet column -> style index
    QString styles;

    explicit WrittenSheet(const QString& file)
    {
        // Shared strings are indexed by their position, so the order of the t elements is kept.
        QStringList shared;
        QXmlStreamReader strings(entry(file, "xl/sharedStrings.xml"));
        while (!strings.atEnd())
            if (strings.readNext() == QXmlStreamReader::StartElement && strings.name() == u"t")
                shared << strings.readElementText();
        QXmlStreamReader sheet(entry(file, "xl/worksheets/sheet1.xml"));
        QString ref;
        while (!sheet.atEnd()) {
            if (sheet.readNext() != QXmlStreamReader::StartElement)
                continue;
            // The reference of the latest c element is remembered, so the v element that follows
            // it is filed under that cell.
            if (sheet.name() == u"c")
                ref = sheet.attributes().value(QLatin1String("r")).toString();
            else if (sheet.name() == u"v")
                cells[ref] = shared.value(sheet.readElementText().toInt());
            else if (sheet.name() == u"col")
                for (int c = sheet.attributes().value(QLatin1String("min")).toInt(); c <= sheet.attributes().value(QLatin1String("max")).toInt(); ++c)
                    columnStyles[c] = sheet.attributes().value(QLatin1String("style")).toInt();
        }
        styles = QString::fromUtf8(entry(file, "xl/styles.xml"));
    }
    // unzip -p prints the named member to standard output; the bytes it printed are returned, and
    // if it printed nothing the result is empty.
    static QByteArray entry(const QString& file, const char* name)
    {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, QString::fromLatin1(name)});
        unzip.waitForFinished();
        return unzip.readAllStandardOutput();
    }
};

class ExportTest : public ListFixture {
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        // Without this the export would refuse; TearDown resets the check to nullptr so later
        // tests are not affected.
        excel::setInstalledCheck([] { return true; });
        grid.setDataSource(DM1->DSghs1);
        // The false on the contact column hides it, which is why column B must stay empty in the
        // sheet.
        grid.setColumns({{QStringLiteral("mc"), QStringLiteral("名称")},
                         {QStringLiteral("lxr"), QStringLiteral("联系人"), Qt::AlignLeft, false},
                         {QStringLiteral("yb"), QStringLiteral("邮政编码")}});
    }
    void TearDown() override
    {
        for (const QUrl& u : user.shellOpened)
            QFile::remove(u.toLocalFile());
        excel::setInstalledCheck(nullptr);
        ListFixture::TearDown();
    }
    void openVendorsQuery()
    {
        DM1->AQghs1->SQL.setText(QStringLiteral("SELECT * FROM ghs order by id"));
        DM1->AQghs1->Open();
    }
    WrittenSheet exported()
    {
        // Each export is expected to hand over exactly one workbook, and the latest one is read.
        EXPECT_EQ(user.shellOpened.size(), 1u);
        return WrittenSheet(user.shellOpened.back().toLocalFile());
    }
    ui::DBGrid grid;
};

TEST_F(ExportTest, VisibleColumnsKeepTheirGridPositionsAsTrimmedText)
{
    // The padded name checks the trimming, and the leading zeros of the postcode check that values
    // are written as text.
    exec(QStringLiteral("insert into ghs(mc,lxr,yb) values(' 甲方 ','王','0012')"));
    exec(QStringLiteral("insert into ghs(mc,lxr,yb) values('乙方','李','100001')"));
    openVendorsQuery();
    DM1->AQghs1->First();
    ExportGridToExcel(&grid);
    EXPECT_TRUE(user.messages.empty());
    const WrittenSheet sheet = exported();
    const QMap<QString, QString> expected{{QStringLiteral("A1"), QStringLiteral("名称")},
                                          {QStringLiteral("C1"), QStringLiteral("邮政编码")},
                                          {QStringLiteral("A2"), QStringLiteral("甲方")},
                                          {QStringLiteral("C2"), QStringLiteral("0012")},
                                          {QStringLiteral("A3"), QStringLiteral("乙方")},
                                          {QStringLiteral("C3"), QStringLiteral("100001")}};
    EXPECT_EQ(sheet.cells, expected);   // the hidden column B stays empty
    // Columns A and C are text ("@", number format 49); B is left alone.
    EXPECT_TRUE(sheet.columnStyles.contains(1) && sheet.columnStyles.contains(3));
    EXPECT_FALSE(sheet.columnStyles.contains(2));
    EXPECT_TRUE(sheet.styles.contains(QStringLiteral("numFmtId=\"49\"")));
    EXPECT_TRUE(DM1->AQghs1->Eof());   // the data set is left at its end
}

TEST_F(ExportTest, AnEmptyOpenQueryExportsTheTitleRowOnly)
{
    openVendorsQuery();
    ExportGridToExcel(&grid);
    // Only the title cells of the two visible columns appear, with no data rows.
    EXPECT_EQ(exported().cells.keys(), (QList<QString>{QStringLiteral("A1"), QStringLiteral("C1")}));
}

TEST_F(ExportTest, WithoutASpreadsheetProgramItRefuses)
{
    openVendorsQuery();
    // This overrides the fixture's check for this test only.
    excel::setInstalledCheck([] { return false; });
    ExportGridToExcel(&grid);
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.last().text, QStringLiteral("电脑没有安装Microsoft Excel，不可导出！"));
    EXPECT_EQ(user.last().caption, QStringLiteral("警告"));
    EXPECT_EQ(user.last().icon, ui::Icon::Warning);
    // The refusal comes before any workbook is handed to the desktop.
    EXPECT_TRUE(user.shellOpened.empty());
}

TEST_F(ExportTest, AFailureIsReportedAndNotTakenForSuccess)
{
    openVendorsQuery();
    user.shellSucceeds = false;   // the desktop could not open the workbook
    ExportGridToExcel(&grid);
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.last().text, QStringLiteral("数据导出失败！"));
    EXPECT_EQ(user.last().caption, QStringLiteral("提示"));
    EXPECT_EQ(user.last().icon, ui::Icon::Information);
    // Nobody opened the workbook, so nobody is left to remove it.
    ASSERT_EQ(user.shellOpened.size(), 1u);
    // The workbook was handed over once and then deleted because opening it failed.
    EXPECT_FALSE(QFile::exists(user.shellOpened[0].toLocalFile()));

    user.messages.clear();
    user.shellSucceeds = true;
    // A column whose field the data set does not have fails with the same message.
    grid.setColumns({{QStringLiteral("nosuchfield"), QStringLiteral("无")}});
    ExportGridToExcel(&grid);
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.last().text, QStringLiteral("数据导出失败！"));
}

TEST_F(ExportTest, TheListsExportButtonExportsItsGrid)
{
    addVendor(QStringLiteral("甲方"));
    auto* w = openVendors();
    QTest::mouseClick(w->SB99, Qt::LeftButton);
    EXPECT_EQ(exported().cells.value(QStringLiteral("A2")), QStringLiteral("甲方"));
}

}
