/*
 * Tests the vendor list TFghs1 over query AQghs1. It covers the opening query and the row count in
 * status panel 1, filtering through TFcxghs1 (SB77), deleting (SB66 or menu N2), printing (SB88),
 * exporting to a workbook (SB99), importing through TFdr1 (SB33), and closing with Escape. The
 * fixture creates the print form Fdyghs1 around each test. Tests seed ghs with addVendor, then
 * read results back from the query rows, the panels and the fake user's messages, dialogs and
 * opened files.
 */
#include "MasterListFixture.h"
#include "PageText.h"
#include "common/PreviewWindow.h"
#include "masterdata/Import.h"
#include "masterdata/VendorList.h"
#include "masterdata/VendorQuery.h"
#include "platform/excel/Excel.h"
#include "platform/report/PreviewArea.h"
#include "reports/VendorPrintForm.h"
#include <QAction>
#include <QDir>
#include <QProcess>

namespace {

class VendorList : public MasterListFixture<TFghs1> {
protected:
    void SetUp() override
    {
        MasterListFixture::SetUp();
        // Fdyghs1 is created after the base SetUp and deleted before the base TearDown, the
        // reverse order.
        Fdyghs1 = new TFdyghs1;
    }
    void TearDown() override
    {
        delete Fdyghs1;
        MasterListFixture::TearDown();
    }
    void addVendor(const QString& name, const QString& contact = {}, const QString& phone = {}, const QString& address = {})
    {
        exec(QStringLiteral("insert into ghs (mc, lxr, lxdh, lxdz) values (%1, %2, %3, %4)")
                 .arg(Sql::quote(name), Sql::quote(contact), Sql::quote(phone), Sql::quote(address)));
    }
    QStringList shownNames()
    {
        QStringList names;
        // Walks the query from First to Eof, collecting mc, and leaves the cursor past the last
        // row.
        for (DM1->AQghs1->First(); !DM1->AQghs1->Eof(); DM1->AQghs1->Next())
            names << DM1->AQghs1->FieldByName(QStringLiteral("mc")).AsString();
        return names;
    }
    // Runs the query dialog with the four texts.
    void query(const QStringList& texts)
    {
        nextDialog<TFcxghs1>([texts](TFcxghs1* d) {
            QLineEdit* edits[] = {d->Edit1, d->Edit2, d->Edit3, d->Edit4};
            // texts must hold at least four entries, one per field in Edit1 to Edit4 order.
            for (int i = 0; i < 4; ++i)
                edits[i]->setText(texts[i]);
            QTest::keyClick(d->Edit4, Qt::Key_Return);   // Enter in the last field queries
        });
        click(list->SB77);
    }
};

}

TEST_F(VendorList, OpensOnEveryVendorWithTheRowCount)
{
    addVendor(QStringLiteral("甲"));
    addVendor(QStringLiteral("乙"));
    open(Fghs1);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("厂商资料"));
    EXPECT_EQ(DM1->AQghs1->SQL.Text(), QStringLiteral("SELECT * FROM ghs\norder by id"));
    EXPECT_EQ(panel(0), QStringLiteral("记录数："));
    EXPECT_EQ(panel(1), QStringLiteral("2"));
    EXPECT_EQ(panel(2), QString());
    EXPECT_EQ(gridTitles(), (QStringList{"名称", "联系人", "联系方式", "传真号码", "联系地址", "邮政编码", "开户银行", "银行帐号", "备注"}));
}

TEST_F(VendorList, QueryFiltersByNameAndTheFilledFieldsOnly)
{
    addVendor(QStringLiteral("宏达五金"), QStringLiteral("张三"), QStringLiteral("138"), QStringLiteral("北京"));
    addVendor(QStringLiteral("宏达食品"), QStringLiteral("李四"), QStringLiteral("139"), QStringLiteral("上海"));
    addVendor(QStringLiteral("老王'五金"));   // null contact, phone and address
    open(Fghs1);

    // Contact and phone fields holding only blanks add no condition, so the vendor with a null
    // contact still matches. 五金 matches inside names.
    query({QStringLiteral("五金"), QStringLiteral("  "), QStringLiteral(" "), QString()});
    EXPECT_EQ(shownNames(), (QStringList{"宏达五金", "老王'五金"}));
    EXPECT_EQ(panel(1), QStringLiteral("2"));

    // Name and address are both applied: 上 matches 上海 only, which leaves 宏达食品.
    query({QStringLiteral("宏达"), QString(), QString(), QStringLiteral("上")});
    EXPECT_EQ(shownNames(), (QStringList{"宏达食品"}));
    EXPECT_EQ(panel(1), QStringLiteral("1"));

    // A quote in the filter text matches literally and raises no message.
    query({QStringLiteral("王'"), QString(), QString(), QString()});
    EXPECT_EQ(shownNames(), (QStringList{"老王'五金"}));
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(VendorList, DeleteAsksAboutTheVendorAndRecounts)
{
    addVendor(QStringLiteral("甲"));
    addVendor(QStringLiteral("乙"));
    open(Fghs1);
    // Last makes 乙 current, so 乙 is the row deleted.
    DM1->AQghs1->Last();
    // The SB66 confirmation gets Cancel and keeps both rows. The N2 confirmation gets Ok.
    user.answers = {ui::Answer::Cancel, ui::Answer::Ok};
    click(list->SB66);
    EXPECT_EQ(count(QStringLiteral("ghs")), 2);
    list->N2->trigger();
    EXPECT_EQ(user.texts(), (QStringList{"确定要删除此厂商么？", "确定要删除此厂商么？"}));
    EXPECT_EQ(user.last().caption, Hint);
    EXPECT_EQ(user.last().buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(scalar(QStringLiteral("select group_concat(mc) from ghs")), QStringLiteral("甲"));
    // The panel count drops to match the one remaining row.
    EXPECT_EQ(panel(1), QStringLiteral("1"));
}

TEST_F(VendorList, PrintShowsTheShopTitleAndTheRowsInTheirOrder)
{
    addVendor(QStringLiteral("甲厂"), QStringLiteral("张三"), QStringLiteral("138"), QStringLiteral("北京"));
    addVendor(QStringLiteral("乙厂"), QStringLiteral("李四"), QStringLiteral("139"), QStringLiteral("上海"));
    open(Fghs1);
    // Two title clicks on column 0 set the grid's sort, and the printed rows follow the grid as
    // shown.
    list->DBGrid1TitleClick(0);
    list->DBGrid1TitleClick(0);   // 名称 descending
    const auto pages = printPages(list->SB88);
    ASSERT_EQ(pages.size(), 1u);
    const QStringList rows = pages[0].rows();
    // The first row is the title, the second the four printed column headings, then one row per
    // vendor.
    ASSERT_GE(rows.size(), 4);
    EXPECT_EQ(rows[0], QStringLiteral("测试商店厂商信息表"));
    EXPECT_EQ(rows[1], QStringLiteral("名称 联系人 联系方式 联系地址"));
    EXPECT_EQ(rows[2], QStringLiteral("甲厂 张三 138 北京"));
    EXPECT_EQ(rows[3], QStringLiteral("乙厂 李四 139 上海"));
    // The vendor print has no total line.
    EXPECT_EQ(pages[0].find(QStringLiteral("总计")), nullptr);
}

TEST_F(VendorList, PrintAndExportRefuseWhatIsNotThere)
{
    open(Fghs1);
    // With the list open but empty, printing warns there is no data. After Close, print, export
    // and import each refuse with NotOpen.
    click(list->SB88);
    DM1->AQghs1->Close();
    click(list->SB88);
    click(list->SB99);
    click(list->SB33);
    expectMessages({{QStringLiteral("没有数据可打印，请先查询！"), Warning, ui::Icon::Warning},
                    {NotOpen, Warning, ui::Icon::Warning},
                    {NotOpen, Warning, ui::Icon::Warning},
                    {NotOpen, Warning, ui::Icon::Warning}});
    EXPECT_TRUE(user.modalClasses.empty());
    EXPECT_TRUE(user.shellOpened.empty());
}

TEST_F(VendorList, ExportOpensAWorkbookOfTheGrid)
{
    // Forcing the installed check lets export run. It is reset to nullptr afterwards so later
    // tests see the default check.
    excel::setInstalledCheck([] { return true; });
    addVendor(QStringLiteral("甲厂"), QStringLiteral("张三"));
    open(Fghs1);
    click(list->SB99);
    excel::setInstalledCheck(nullptr);
    ASSERT_EQ(user.shellOpened.size(), 1u);
    QProcess unzip;
    // The workbook is a zip archive. unzip -p prints its sharedStrings.xml, where the cell texts
    // are stored.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), user.shellOpened[0].toLocalFile(), QStringLiteral("xl/sharedStrings.xml")});
    unzip.waitForFinished();
    const QString strings = QString::fromUtf8(unzip.readAllStandardOutput());
    for (const char* text : {"名称", "银行帐号", "甲厂", "张三"})
        EXPECT_TRUE(strings.contains(QString::fromUtf8(text))) << text;
    // The exported file is removed after its strings are checked.
    QFile::remove(user.shellOpened[0].toLocalFile());
}

TEST_F(VendorList, ImportOpensTheVendorImportAndRecounts)
{
    open(Fghs1);
    nextDialog<TFdr1>([this](TFdr1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("导入厂商资料"));
        // Edit1 comes preset with the vendor template path under the program folder.
        EXPECT_EQ(d->Edit1->text(), ProgramFolder::file(QStringLiteral("数据导入模版/厂商资料.xls")));
        d->Edit2->setText(QDir(QStringLiteral(TESTS_DIR)).filePath(QStringLiteral("fixtures/vendors.xls")));
        click(d->BitBtn1);
    });
    click(list->SB33);
    // The imported rows are counted in ghs, in panel 1 and in the grid model alike.
    EXPECT_EQ(count(QStringLiteral("ghs")), 2);
    EXPECT_EQ(panel(1), QStringLiteral("2"));
    EXPECT_EQ(list->DBGrid1->model()->rowCount(), 2);
}

TEST_F(VendorList, EscClosesTheListAndItsQuery)
{
    open(Fghs1);
    QTest::keyClick(list->DBGrid1, Qt::Key_Escape);
    // processEvents lets the deferred close run before Fghs1 is checked for null and the query for
    // closed.
    QApplication::processEvents();
    EXPECT_EQ(Fghs1, nullptr);
    EXPECT_FALSE(DM1->AQghs1->Active());
}
