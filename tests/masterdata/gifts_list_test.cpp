/*
 * Exercises the gift list window: what it shows on opening, the query dialog's filters, deleting,
 * the refusals on an empty or closed list, adding while the query is closed, printing, importing
 * from a sheet and exporting. Rows are seeded with addGift before the window is opened, and status
 * panels 2 and 4 carry the total quantity and the total value that totals() joins. Each check
 * reads the list's query DM1->AQzp1, the zp table or the recorded messages.
 */
#include "gifts_fixture.h"
#include "masterdata/Import.h"
#include "platform/excel/Excel.h"
#include <QDir>
#include <QFileInfo>

namespace {

class GiftList : public GiftsFixture {
protected:
    // The foreground colour of a row's first cell; an invalid colour means the grid sets none for
    // that row.
    QColor fontOfRow(int row) { return list->DBGrid1->model()->index(row, 0).data(Qt::ForegroundRole).value<QColor>(); }
    // Fills the code and the name and picks the stock choice by index, moving from field to field
    // with Enter. The cases below show 0 as every row, 1 as stock above zero, 2 as zero and 3 as
    // below zero.
    void query(const QString& code, const QString& name, int stock)
    {
        nextDialog<TFcxzp1>([=](TFcxzp1* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("按条件查询"));
            EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("全部"));
            d->Edit1->setText(code);
            QTest::keyClick(d->Edit1, Qt::Key_Return);
            d->Edit2->setText(name);
            QTest::keyClick(d->Edit2, Qt::Key_Return);
            d->ComboBox1->setCurrentIndex(stock);
            QTest::keyClick(d->ComboBox1, Qt::Key_Return);   // Enter in the stock choice queries
            // The dialog closes after the query runs, so the list's query already holds the new
            // result when the click returns.
            EXPECT_FALSE(d->isVisible());
        });
        click(list->SB77);
    }
};

// The costs give the values 7.5, 0 and -2.5, so the totals are 3 + 0 - 2 = 1 and 7.5 + 0 - 2.5 =
// 5, and the rows with zero or negative stock are drawn red.
TEST_F(GiftList, OpensOnEveryGiftWithTheTotalsAndOutOfStockRowsRed)
{
    addGift(QStringLiteral("杯子"), QStringLiteral("Z1"), QStringLiteral("3"), QStringLiteral("2.5"));
    addGift(QStringLiteral("雨伞"), QStringLiteral("Z2"), QStringLiteral("0"), QStringLiteral("9"));
    addGift(QStringLiteral("毛巾"), QStringLiteral("Z3"), QStringLiteral("-2"), QStringLiteral("1.25"));
    open(Fzp1);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("赠品资料"));
    EXPECT_EQ(DM1->AQzp1->SQL.Text(), QStringLiteral("SELECT * FROM zp\norder by id"));
    EXPECT_EQ(gridTitles(), (QStringList{"编码", "赠品名称", "单位", "库存数量", "库存单价", "库存金额", "所需积分"}));
    EXPECT_EQ(panel(0), QStringLiteral("总计"));
    EXPECT_EQ(totals(), QStringLiteral("1/5"));
    EXPECT_EQ(panel(6), QStringLiteral("默认显示全部库存"));
    EXPECT_FALSE(fontOfRow(0).isValid());
    EXPECT_EQ(fontOfRow(1), QColor(255, 0, 0));
    EXPECT_EQ(fontOfRow(2), QColor(255, 0, 0));
    // Escape closes the list and closes its query along with it.
    QTest::keyClick(list->DBGrid1, Qt::Key_Escape);
    EXPECT_TRUE(list.isNull() || !list->isVisible());
    EXPECT_FALSE(DM1->AQzp1->Active());
}

TEST_F(GiftList, QueryFiltersByCodeNameAndStockAndTotalsTheFoundRows)
{
    addGift(QStringLiteral("杯子"), QStringLiteral("Z1"), QStringLiteral("3"));
    addGift(QStringLiteral("大杯子"), QStringLiteral("Z12"), QStringLiteral("0"));
    addGift(QStringLiteral("雨伞"), QStringLiteral("Z2"), QStringLiteral("-1"));
    addGift(QStringLiteral("O'杯子"), QStringLiteral("Z13"), QStringLiteral("7"));
    open(Fzp1);
    // Each search starts from the full table, not from the previous result: case three finds 大杯子,
    // which case two had left out. Code and name match as parts of the text, so Z1 finds Z1, Z12
    // and Z13. With the default cost of 1 both totals are equal, for example 3 + 7 = 10 in case
    // two.
    const struct {
        QString code, name;
        int stock;
        QStringList names;
        QString totals;
    } cases[] = {
        {QString(), QString(), 0, {"杯子", "大杯子", "雨伞", "O'杯子"}, "9/9"},
        {QStringLiteral("Z1"), QStringLiteral("杯子"), 1, {"杯子", "O'杯子"}, "10/10"},
        {QString(), QStringLiteral("杯子"), 2, {"大杯子"}, "0/0"},
        {QStringLiteral("Z"), QString(), 3, {"雨伞"}, "-1/-1"},
        {QStringLiteral("O'"), QString(), 0, {}, "0/0"},   // a quote is searched, never breaks the statement
        {QString(), QStringLiteral("O'"), 0, {"O'杯子"}, "7/7"},
    };
    for (const auto& c : cases) {
        query(c.code, c.name, c.stock);
        EXPECT_EQ(shownNames(), c.names) << c.code.toStdString() << c.name.toStdString();
        EXPECT_EQ(totals(), c.totals) << c.code.toStdString() << c.name.toStdString();
    }
    // The names and codes with a quote raised no error message.
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(u'|').toStdString();
}

TEST_F(GiftList, DeletingAsksAndTotalsTheRowsOfTheLastSearch)
{
    addGift(QStringLiteral("杯子"), QStringLiteral("Z1"), QStringLiteral("3"));
    addGift(QStringLiteral("雨伞"), QStringLiteral("Z2"), QStringLiteral("4"));
    addGift(QStringLiteral("毛巾"), QStringLiteral("Z3"), QStringLiteral("5"));
    open(Fzp1);
    query(QString(), QStringLiteral("杯子"), 0);
    // In id order the three in-stock gifts are 杯子, 雨伞 and 毛巾, and First() makes 杯子 current.
    query(QString(), QString(), 1);   // every gift in stock
    DM1->AQzp1->First();
    // The first answer cancels the toolbar delete and the second confirms the pop-up menu's
    // delete; both ask the same question. After the deletion the list reruns the last search,
    // giving 4 + 5 = 9.
    user.answers = {ui::Answer::Cancel, ui::Answer::Ok};
    click(list->SB66);
    list->N2->trigger();
    expectMessages({{QStringLiteral("确定要删除此赠品么？"), Hint, ui::Icon::Question},
                    {QStringLiteral("确定要删除此赠品么？"), Hint, ui::Icon::Question}});
    EXPECT_EQ(shownNames(), (QStringList{"雨伞", "毛巾"}));
    EXPECT_EQ(totals(), QStringLiteral("9/9"));
}

// With the list open but empty, modify, delete and print each warn that there is no data. After
// the query is closed, import, modify, delete, print and export all warn with NotOpen, and no
// dialog opens.
TEST_F(GiftList, AClosedOrEmptyListRefuses)
{
    open(Fzp1);
    click(list->SB55);
    click(list->SB66);
    click(list->SB88);
    DM1->AQzp1->Close();
    for (QToolButton* b : {list->SB33, list->SB55, list->SB66, list->SB88, list->SB99})
        click(b);
    expectMessages({{QStringLiteral("没有数据可修改，请先查询！"), Warning, ui::Icon::Warning},
                    {QStringLiteral("没有数据可删除，请先查询！"), Warning, ui::Icon::Warning},
                    {QStringLiteral("没有数据可打印，请先查询！"), Warning, ui::Icon::Warning},
                    {NotOpen, Warning, ui::Icon::Warning}, {NotOpen, Warning, ui::Icon::Warning},
                    {NotOpen, Warning, ui::Icon::Warning}, {NotOpen, Warning, ui::Icon::Warning},
                    {NotOpen, Warning, ui::Icon::Warning}});
    EXPECT_TRUE(user.modalClasses.empty());
}

// 新增 asks nothing of the list's query: closed by another window, it is opened again on what
// it last showed, and the new gift joins those rows and their totals.
TEST_F(GiftList, AddOpensTheDialogAlsoWhenTheQueryIsClosed)
{
    addGift(QStringLiteral("杯子"), QStringLiteral("Z1"), QStringLiteral("3"), QStringLiteral("2"));
    open(Fzp1);
    DM1->AQzp1->Close();
    nextDialog<TFtjzp1>([](TFtjzp1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增赠品资料"));
        EXPECT_EQ((QStringList{d->Edit1->text(), d->Edit2->text(), d->Edit3->text(), d->Edit4->text(), d->Edit5->text(),
                               d->Edit6->text()}),
                  (QStringList{"", "无", "", "0", "0", "0"}));
        // No unit is entered and the points stay 0, so the stored row has an empty unit and a
        // value of 4 × 1.5 = 6.
        d->Edit1->setText(QStringLiteral("毛巾"));
        d->Edit2->setText(QStringLiteral("Z2"));
        d->Edit4->setText(QStringLiteral("4"));
        d->Edit5->setText(QStringLiteral("1.5"));
        // BitBtn1 saves and leaves the dialog open, so Escape is needed to close it.
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    click(list->SB44);
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(u'|').toStdString();
    EXPECT_EQ(rows(QStringLiteral("select ppgg, txm, dw, sl, jg, je, jfjs from zp order by id")),
              (QStringList{"杯子 / Z1 / 个 / 3 / 2 / 6 / 100", "毛巾 / Z2 /  / 4 / 1.5 / 6 / 0"}));
    EXPECT_EQ(shownNames(), (QStringList{"杯子", "毛巾"}));
    // Over the reopened rows the totals are 3 + 4 = 7 and 6 + 6 = 12.
    EXPECT_EQ(totals(), QStringLiteral("7/12"));
}

TEST_F(GiftList, PrintsTheShownGiftsWithTheTotalQuantity)
{
    addGift(QStringLiteral("杯子"), QStringLiteral("Z1"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("500"));
    addGift(QStringLiteral("雨伞"), QStringLiteral("Z2"), QStringLiteral("1.5"), QStringLiteral("2"), QStringLiteral("800"));
    open(Fzp1);
    // Quantities 3 and 1.5 give the total 4.5 on the single page, and only the code, name, unit,
    // quantity and points columns are printed.
    const auto pages = printPages(list->SB88);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].rows(), (QStringList{"测试商店赠品库存表", "编码 赠品名称 单位 库存数量 所需积分", "Z1 杯子 个 3 500",
                                            "Z2 雨伞 个 1.5 800", "总计 4.5", "（1"}));
}

TEST_F(GiftList, ImportAddsTheSheetAndTotalsEveryGift)
{
    addGift(QStringLiteral("杯子"), QStringLiteral("Z1"), QStringLiteral("3"));
    open(Fzp1);
    const QString sheet = QDir(QStringLiteral(TESTS_DIR)).filePath(QStringLiteral("fixtures/gifts.xls"));
    // The import dialog gets this sheet in place of its template path and reads it on BitBtn1.
    nextDialog<TFdr1>([&](TFdr1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("导入赠品资料"));
        EXPECT_EQ(d->ST->text(), QStringLiteral("zp"));
        EXPECT_TRUE(d->Edit1->text().endsWith(QStringLiteral("数据导入模版/赠品资料.xls")));
        d->Edit2->setText(sheet);
        click(d->BitBtn1);
    });
    click(list->SB33);
    // The sheet adds two gifts to the one existing row. The quantity total reaches 18, so the
    // sheet's quantities sum to 15, and panel 2 matches sum(sl) over the whole table.
    EXPECT_EQ(user.last().text, QStringLiteral("批量导入成功!"));
    EXPECT_EQ(count(QStringLiteral("zp")), 3);
    EXPECT_EQ(panel(2), scalar(QStringLiteral("select sum(sl) from zp")));
    EXPECT_EQ(panel(2), QStringLiteral("18"));
}

TEST_F(GiftList, ExportHandsTheGridToTheSpreadsheet)
{
    // The spreadsheet check is forced to true for this export and reset with nullptr right after
    // the click.
    excel::setInstalledCheck([] { return true; });
    addGift(QStringLiteral("杯子"), QStringLiteral("Z1"), QStringLiteral("3"));
    open(Fzp1);
    click(list->SB99);
    excel::setInstalledCheck(nullptr);
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(u'|').toStdString();
    // The export hands exactly one file to the shell to open; the test then deletes that file.
    ASSERT_EQ(user.shellOpened.size(), 1u);
    QFile::remove(user.shellOpened[0].toLocalFile());
}

}
