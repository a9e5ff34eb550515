/*
 * Tests of the sales detail list window TFxsfx1, built on SalesListFixture. Each test inserts xsfx
 * lines, opens the window with open(Fxsfx1), and checks the query's SQL text, the grid rows read
 * through shown(Fields), the status bar panels and the row colors. A query goes through the modal
 * TFcxxs1 dialog: inDialog queues what to do in it before SB77 opens it. SB88 prints and SB99
 * exports. The operator name in LoggedIn decides whether the cost and profit columns and their
 * totals appear.
 */
#include "lists_fixture.h"
#include "reports/DetailListForm.h"
#include "sales/SalesDetail.h"
#include "sales/SalesDetailQuery.h"

namespace {

class SalesDetailList : public SalesListFixture<TFxsfx1> {
protected:
    void SetUp() override
    {
        SalesListFixture::SetUp();
        // Created for each test and deleted before the base TearDown, which deletes the list
        // window.
        Fdycgfx1 = new TFdycgfx1;
    }
    void TearDown() override
    {
        delete Fdycgfx1;
        SalesListFixture::TearDown();
    }
    // Read by shown() as goods code, quantity, amount and member card. addLine defaults hybm to
    // "0", so rows without a card end in 0.
    const QStringList Fields{"txm", "sl", "je", "hybm"};
};

TEST_F(SalesDetailList, OpensOnTodaysLinesWithTheirTotalsAndTheCostsForTheAdministrator)
{
    addLine("A", "2", "20", {{"cbje", "12"}, {"maoli", "8"}});
    addLine("B", "1.5", "30.25", {{"rq", "2026-03-14"}, {"cbje", "1"}, {"maoli", "1"}});
    addLine("C", "-1", "-10", {{"cbje", "-6"}, {"maoli", "-4"}});
    addLine("D", "0", "0");
    open(Fxsfx1);
    EXPECT_EQ(list->windowTitle(), "销售明细表");
    EXPECT_EQ(DM1->AQxsfx1->SQL.Text(), "SELECT * FROM xsfx\nwhere rq='2026-03-15'\norder by id");
    // B is dated the day before the clock, so only the clock's day is shown: A, C and D, in id
    // order.
    EXPECT_EQ(shown(Fields), QStringList({"A 2 20 0", "C -1 -10 0", "D 0 0 0"}));
    EXPECT_EQ(visibleTitles().join(' '), "日期 编码 商品名称 单位 数量 单价 金额 成本额 毛利润 会员卡号 会员姓名 业务员 备注 单号");
    QStringList panels;
    for (int i = 0; i < 8; ++i)
        panels << panel(i);
    // Panels 1 and 3 stay empty. The totals are quantity 2 - 1 + 0 = 1, amount 20 - 10 + 0 = 10,
    // cost 12 - 6 = 6 and profit 8 - 4 = 4. B is not counted because it is not shown.
    EXPECT_EQ(panels, QStringList({"总计", "", "1", "", "10", "6", "4", "默认当天数据"}));
    // Returns and lines of quantity 0 are red.
    EXPECT_FALSE(fontOfRow(0).isValid());
    EXPECT_EQ(fontOfRow(1), QColor(255, 0, 0));
    EXPECT_EQ(fontOfRow(2), QColor(255, 0, 0));

    // list is a QPointer, so it reads null if Escape led to the window being deleted.
    QTest::keyClick(list->DBGrid1, Qt::Key_Escape);
    EXPECT_TRUE(list.isNull() || !list->isVisible());
    EXPECT_FALSE(DM1->AQxsfx1->Active());
}

TEST_F(SalesDetailList, AnyOtherOperatorSeesNeitherCostNorProfitAlsoAfterAQuery)
{
    // Any name other than Schema::Administrator counts as another operator.
    LoggedIn::operatorName = "收银员";
    addLine("A", "2", "20", {{"cbje", "12"}, {"maoli", "8"}});
    open(Fxsfx1);
    EXPECT_EQ(visibleTitles().join(' '), "日期 编码 商品名称 单位 数量 单价 金额 会员卡号 会员姓名 业务员 备注 单号");
    EXPECT_EQ(panel(4), "20");
    EXPECT_EQ(panel(5), "");
    EXPECT_EQ(panel(6), "");
    // The dialog is only confirmed with its defaults; this checks that a query does not bring the
    // hidden columns back.
    inDialog<TFcxxs1>([](TFcxxs1* d) { QTest::mouseClick(d->BitBtn1, Qt::LeftButton); });
    click(list->SB77);
    EXPECT_EQ(panel(2), "2");
    EXPECT_EQ(panel(4), "20");
    EXPECT_EQ(panel(5), "");
    EXPECT_EQ(panel(6), "");
    // Twelve columns: the administrator's fourteen less cost and profit.
    EXPECT_EQ(visibleTitles().size(), 12);
}

TEST_F(SalesDetailList, TheQueryFiltersByMemberGoodsSalespersonDirectionAndDates)
{
    addLine("A1", "2", "20", {{"hybm", "8001"}, {"rq", "2026-02-01"}});
    addLine("A2", "-1", "-10", {{"hybm", "8001"}, {"rq", "2026-03-01"}});
    addLine("A3", "0", "0", {{"hybm", "8001"}, {"rq", "2026-03-02"}});
    addLine("B1", "5", "50", {{"hybm", "8002"}, {"jsr", "李四"}, {"rq", "2026-03-03"}});
    open(Fxsfx1);

    struct Case {
        QString card, code, salesperson;
        // Index into ComboBox1: 0 gives every line, 1 only quantities above 0, 2 only quantities
        // below 0, as the cases show.
        int direction;
        bool dates;
        QStringList rows;
        QString quantity, amount;
    };
    const std::vector<Case> cases{
        {"", "", "", 0, false, {"A1 2 20 8001", "A2 -1 -10 8001", "A3 0 0 8001", "B1 5 50 8002"}, "6", "60"},
        {"8001", "", "", 1, false, {"A1 2 20 8001"}, "2", "20"},
        {"8001", "", "", 2, false, {"A2 -1 -10 8001"}, "-1", "-10"},
        {"", "A", "", 0, true, {"A2 -1 -10 8001", "A3 0 0 8001"}, "-1", "-10"},
        {"", "", "李", 0, false, {"B1 5 50 8002"}, "5", "50"},
        {"9", "", "", 0, false, {}, "0", "0"},
    };
    for (const Case& c : cases) {
        inDialog<TFcxxs1>([&c](TFcxxs1* d) {
            EXPECT_EQ(d->windowTitle(), "按条件查询");
            EXPECT_EQ(d->ComboBox1->currentText(), "全部");
            // Each time the dialog opens, it starts again from "all" and the month up to the
            // clock's day, whatever the previous case typed.
            EXPECT_EQ(d->DateTimePicker1->date(), QDate(2026, 2, 15));
            EXPECT_EQ(d->DateTimePicker2->date(), QDate(2026, 3, 15));
            d->Edit4->setText(c.card);
            d->Edit1->setText(c.code);
            d->Edit3->setText(c.salesperson);
            d->ComboBox1->setCurrentIndex(c.direction);
            d->CheckBox1->setChecked(c.dates);
            QTest::keyClick(d->Edit3, Qt::Key_Return);   // Enter in the salesperson queries
        });
        click(list->SB77);
        EXPECT_EQ(shown(Fields), c.rows) << c.card.toStdString() << c.code.toStdString();
        EXPECT_EQ(panel(2), c.quantity);
        EXPECT_EQ(panel(4), c.amount);
    }
    // After the loop the SQL holds the last case's filters. The card is matched as a like pattern,
    // so "9" finds no card.
    EXPECT_TRUE(DM1->AQxsfx1->SQL.Text().startsWith("SELECT * FROM xsfx\nwhere hybm like '%9%'\nand txm like '%%'"));
    // A detail query, unlike a statistics run, shows no message box.
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(SalesDetailList, PrintsTheShownLinesWithTheQuantityAndAmountTotals)
{
    addLine("A", "2", "20", {{"jg", "10"}});
    addLine("B", "-1", "-5.5", {{"jg", "5.5"}});
    open(Fxsfx1);
    // The print follows the dataset's order, so sorting by code descending puts B first.
    DM1->AQxsfx1->setSort("txm DESC");
    capturePreview();
    click(list->SB88);
    ASSERT_EQ(pages.size(), 1u);
    // Totals are 2 - 1 = 1 in quantity and 20 - 5.5 = 14.5 in amount.
    EXPECT_EQ(pages[0].rows(), QStringList({"测试商店销售明细表", "日期 编码 商品名称 单位 数量 单价 金额",
                                            "2026-03-15 B 商品B 个 -1 5.5 -5.5", "2026-03-15 A 商品A 个 2 10 20",
                                            "总计 1 14.5", "（1"}));
}

TEST_F(SalesDetailList, PrintAndExportRefuseAClosedOrEmptyList)
{
    open(Fxsfx1);
    click(list->SB88);
    DM1->AQxsfx1->Close();
    click(list->SB88);
    click(list->SB99);
    // The first print meets an open but empty list, because no line is dated today. After Close,
    // print and export both report the table as not open.
    expectMessages({{"没有数据可打印，请先查询！", "警告"}, {"数据表未打开，请先查询！", "警告"}, {"数据表未打开，请先查询！", "警告"}});
}

}
