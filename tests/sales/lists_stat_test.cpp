/*
 * Tests of the sales statistics window TFxstj1 and of its drill-down to the detail list Fxsfx1.
 * SalesStatistics seeds four xsfx lines. Each run fills the TFcxxstj1 dialog through inDialog and
 * clicks SB66, then checks the grid, the totals in panels 2 to 5 and the red rows. SB77 or a
 * double click opens the detail list for the current row, and SB88 prints through Fdyxstj1.
 * SalesStatisticsAsTheStatement seeds a wider set of lines and compares each run with what
 * EngineRows gets from the engine for the matching grouped SQL.
 */
#include "EngineRows.h"
#include "lists_fixture.h"
#include "reports/DetailListForm.h"
#include "reports/SalesStatPrintForm.h"
#include "sales/SalesDetail.h"
#include "sales/SalesStat.h"
#include "sales/SalesStatQuery.h"

namespace {

// The seed has goods A sold to card 8001 before the month range, A to 8002, a return of A, and B.
// Only the first line is not dated on the clock's day.
class SalesStatistics : public SalesListFixture<TFxstj1> {
protected:
    void SetUp() override
    {
        SalesListFixture::SetUp();
        Fdyxstj1 = new TFdyxstj1;
        addLine("A", "2", "20", {{"hybm", "8001"}, {"jsr", "张三"}, {"cbje", "12"}, {"maoli", "8"}, {"rq", "2025-01-01"}});
        addLine("A", "1", "10", {{"hybm", "8002"}, {"jsr", "李四"}, {"cbje", "6"}, {"maoli", "4"}});
        addLine("A", "-4", "-40", {{"hybm", "8001"}, {"jsr", "李四"}, {"cbje", "-24"}, {"maoli", "-16"}});
        addLine("B", "3", "15", {{"hybm", "8001"}, {"jsr", "张三"}, {"cbje", "9"}, {"maoli", "6"}});
    }
    void TearDown() override
    {
        // The drill-down creates Fxsfx1, so it is deleted here. Deleting a null pointer does
        // nothing.
        delete Fxsfx1;
        delete Fdyxstj1;
        SalesListFixture::TearDown();
    }
    // A statistics run: `setup` fills the dialog before 统计.
    void run(std::function<void(TFcxxstj1*)> setup = [](TFcxxstj1*) {})
    {
        inDialog<TFcxxstj1>([setup](TFcxxstj1* d) {
            setup(d);
            QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        });
        click(list->SB66);
    }
    // Panels 2 to 5 hold the quantity, amount, cost and profit totals.
    QStringList totals() const { return {panel(2), panel(3), panel(4), panel(5)}; }
    const QStringList Fields{"txm", "zsl", "zje", "zcb", "zmaoli"};
};

TEST_F(SalesStatistics, OpensEmptyAndTotalsEveryGoodsOfTheSelection)
{
    open(Fxstj1);
    EXPECT_EQ(list->windowTitle(), "销售统计表");
    EXPECT_FALSE(DM1->AQxstj1->Active());
    EXPECT_EQ(visibleTitles().join(' '), "编码 商品名称 单位 数量 金额 成本额 毛利润");
    EXPECT_EQ(totals(), QStringList({"", "", "", ""}));

    run([](TFcxxstj1* d) {
        EXPECT_EQ(d->windowTitle(), "按条件统计");
        EXPECT_TRUE(d->RB1->isChecked());
        EXPECT_TRUE(d->RB1->hasFocus());
    });
    expectMessages({{"统计完毕！", "提示"}});
    // For A, quantity is 2 + 1 - 4 = -1, amount 20 + 10 - 40 = -10, cost 12 + 6 - 24 = -6 and
    // profit 8 + 4 - 16 = -4. The negative quantity makes the row red.
    EXPECT_EQ(shown(Fields), QStringList({"A -1 -10 -6 -4", "B 3 15 9 6"}));
    // Each total is A plus B: -1 + 3, -10 + 15, -6 + 9, -4 + 6.
    EXPECT_EQ(totals(), QStringList({"2", "5", "3", "2"}));
    EXPECT_EQ(fontOfRow(0), QColor(255, 0, 0));
    EXPECT_FALSE(fontOfRow(1).isValid());

    // Sales only, in the date range: the sale of last year drops out.
    run([](TFcxxstj1* d) {
        d->ComboBox1->setCurrentIndex(1);
        d->CheckBox1->setChecked(true);
    });
    // The date range drops the line from before the month, and "sales only" drops the return. A
    // keeps its one line of 1 and 10.
    EXPECT_EQ(shown(Fields), QStringList({"A 1 10 6 4", "B 3 15 9 6"}));
    EXPECT_EQ(DM1->AQxstj1->SQL.Text(),
              "select txm,ppgg,dw,sl as zsl,je as zje,cbje as zcb,maoli as zmaoli from xsfx\n"
              "where hybm like '%%'\nand txm like '%%'\nand ppgg like '%%'\nand jsr like '%%'\nand sl>0\n"
              "and rq>='2026-02-15'and rq<='2026-03-15'");

    // Nothing found still ends the run with its message and zero totals.
    run([](TFcxxstj1* d) { d->Edit2->setText("无此商品"); });
    EXPECT_TRUE(shown(Fields).isEmpty());
    // The totals read 0 rather than empty once a run has happened.
    EXPECT_EQ(totals(), QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(user.last().text, "统计完毕！");
}

TEST_F(SalesStatistics, SplitByMemberOrSalespersonAndTheDrillDownShowsThatGroupsLinesOfEveryDate)
{
    open(Fxstj1);
    run([](TFcxxstj1* d) { d->RB2->setChecked(true); });
    EXPECT_EQ(visibleTitles().join(' '), "编码 商品名称 单位 数量 金额 成本额 毛利润 会员卡号");
    // Split by card: 8001 A is 2 - 4 = -2, 8001 B is 3, and 8002 A is 1.
    EXPECT_EQ(shown({"fenzu", "txm", "zsl"}), QStringList({"8001 A -2", "8001 B 3", "8002 A 1"}));

    DM1->AQxstj1->First();   // 8001, goods A, both of its lines (one of them last year)
    QTest::mouseDClick(list->DBGrid1->viewport(), Qt::LeftButton, {},
                       list->DBGrid1->visualRect(list->DBGrid1->model()->index(0, 0)).center());
    ASSERT_NE(Fxsfx1, nullptr);
    // The drill-down filters by goods and card but not by date, so the line from before the month
    // counts: quantity 2 - 4 = -2, amount 20 - 40 = -20, cost 12 - 24 = -12.
    EXPECT_EQ(DM1->AQxsfx1->SQL.Text(), "SELECT * FROM xsfx\nwhere ppgg='商品A'\nand txm='A'\nand dw='个'\nand hybm='8001'\norder by id");
    EXPECT_EQ(Fxsfx1->StatusBar1->panelText(2), "-2");
    EXPECT_EQ(Fxsfx1->StatusBar1->panelText(4), "-20");
    EXPECT_EQ(Fxsfx1->StatusBar1->panelText(5), "-12");

    run([](TFcxxstj1* d) { d->RB3->setChecked(true); });
    // The group column's title follows the split chosen.
    EXPECT_EQ(list->DBGrid1->Columns(TFxstj1::GroupColumn).Title, "经办人");
    // The old line is in 张三 A's 2. 李四 A is 1 - 4 = -3.
    EXPECT_EQ(shown({"fenzu", "txm", "zsl"}), QStringList({"张三 A 2", "张三 B 3", "李四 A -3"}));
    DM1->AQxstj1->Last();
    click(list->SB77);
    // The last row, 李四 A, drills down to its two lines.
    EXPECT_EQ(DM1->AQxsfx1->RecordCount(), 2);
    EXPECT_EQ(Fxsfx1->StatusBar1->panelText(2), "-3");

    // Back to no split: the drill-down then takes every line of the goods.
    run([](TFcxxstj1* d) { d->RB1->setChecked(true); });
    DM1->AQxstj1->First();
    click(list->SB77);
    // Without a split the drill-down takes all three lines of A and filters by neither card nor
    // salesperson.
    EXPECT_EQ(DM1->AQxsfx1->RecordCount(), 3);
    EXPECT_FALSE(DM1->AQxsfx1->SQL.Text().contains("hybm") || DM1->AQxsfx1->SQL.Text().contains("jsr"));
}

TEST_F(SalesStatistics, ChoosingAnotherSplitEmptiesTheListAtOnce)
{
    open(Fxstj1);
    run();
    ASSERT_TRUE(DM1->AQxstj1->Active());
    inDialog<TFcxxstj1>([this](TFcxxstj1* d) {
        EXPECT_FALSE(DM1->AQxstj1->Active());   // opening the dialog already empties it
        d->RB2->setChecked(true);
        // Choosing another split clears the totals and shows the group column at once, before any
        // run.
        EXPECT_EQ(panel(2), "");
        EXPECT_FALSE(list->DBGrid1->isColumnHidden(TFxstj1::GroupColumn));
        // Escape cancels the dialog. SB66 then leaves the query closed, and SB77, SB88 and SB99
        // each warn.
        QTest::keyClick(d->Edit1, Qt::Key_Escape);
    });
    click(list->SB66);
    EXPECT_FALSE(DM1->AQxstj1->Active());
    EXPECT_EQ(totals(), QStringList({"", "", "", ""}));
    click(list->SB77);
    click(list->SB88);
    click(list->SB99);
    expectMessages({{"统计完毕！", "提示"}, {"数据表未打开，请先统计！", "警告"}, {"数据表未打开，请先统计！", "警告"},
                    {"数据表未打开，请先统计！", "警告"}});
}

TEST_F(SalesStatistics, OtherOperatorsSeeNoCostOrProfitInTheListOrInTheDrillDown)
{
    LoggedIn::operatorName = "收银员";
    open(Fxstj1);
    EXPECT_EQ(visibleTitles().join(' '), "编码 商品名称 单位 数量 金额");
    run();
    // Cost and profit totals stay empty for other operators.
    EXPECT_EQ(totals(), QStringList({"2", "5", "", ""}));
    EXPECT_EQ(visibleTitles().join(' '), "编码 商品名称 单位 数量 金额");
    DM1->AQxstj1->First();
    click(list->SB77);
    // The drill-down of A sums 20 + 10 - 40 = -10 in amount.
    EXPECT_EQ(Fxsfx1->StatusBar1->panelText(4), "-10");
    EXPECT_EQ(Fxsfx1->StatusBar1->panelText(5), "");
    EXPECT_EQ(Fxsfx1->StatusBar1->panelText(6), "");
}

TEST_F(SalesStatistics, PrintsOnTheEnginesOwnPreviewWithTheGroupOnlyWhenSplit)
{
    open(Fxstj1);
    run();
    capturePreview();
    click(list->SB88);
    ASSERT_EQ(pages.size(), 1u);
    // This list prints on DefaultPreview, not on the shared preview window.
    EXPECT_EQ(user.modalClasses.back(), "report::DefaultPreview");
    QStringList rows = pages[0].rows();
    // Unsplit, the group column's text is drawn white: the code stands there unseen.
    EXPECT_EQ(rows, QStringList({"测试商店销售统计表", "商品名称 单位 销售数量 销售金额", "商品A 个 -1 -10 A",
                                 "商品B 个 3 15 B", "总　　计 2 5", "（1"}));
    // QRD6 is drawn white while unsplit and black once split.
    EXPECT_EQ(Fdyxstj1->QRD6->Color, QColor(Qt::white));

    pages.clear();
    run([](TFcxxstj1* d) { d->RB2->setChecked(true); });
    capturePreview();
    click(list->SB88);
    ASSERT_EQ(pages.size(), 1u);
    rows = pages[0].rows();
    // With a card split, the header gains the card column, and row 8001 A shows -2 and -20.
    EXPECT_EQ(rows.mid(1, 2), QStringList({"商品名称 单位 销售数量 销售金额 会员卡号", "商品A 个 -2 -20 8001"}));
    EXPECT_EQ(Fdyxstj1->QRD6->Color, QColor(Qt::black));
}

TEST_F(SalesStatistics, EnterWalksTheConditionsAndQueriesFromTheSalesperson)
{
    open(Fxstj1);
    inDialog<TFcxxstj1>([](TFcxxstj1* d) {
        // Enter moves RB1 to Edit1, ComboBox1 to Edit4 and Edit1 to Edit2. Enter in Edit3 runs the
        // statistics.
        QTest::keyClick(d->RB1, Qt::Key_Return);
        EXPECT_TRUE(d->Edit1->hasFocus());
        QTest::keyClick(d->ComboBox1, Qt::Key_Return);
        EXPECT_TRUE(d->Edit4->hasFocus());
        QTest::keyClick(d->Edit1, Qt::Key_Return);
        EXPECT_TRUE(d->Edit2->hasFocus());
        QTest::keyClick(d->Edit3, Qt::Key_Return);
    });
    click(list->SB66);
    EXPECT_EQ(user.last().text, "统计完毕！");
    EXPECT_TRUE(DM1->AQxstj1->Active());
}

// The statistics are summed by the program in one pass over the lines; what they show is what
// the grouped statement of the statistics finds, asked of the engine itself: the same rows in the
// same order, the same totals, the same rows red. The shop has goods that share a code or a name,
// codes in both cases and of digits, units empty and missing, returns, a quantity of 0, walk-in
// cards, lines without card or salesperson, costs missing, amounts of many decimals.
class SalesStatisticsAsTheStatement : public SalesListFixture<TFxstj1> {
protected:
    // The lines are inserted by plain SQL, so nullptr can store NULL, which addLine cannot.
    void SetUp() override
    {
        SalesListFixture::SetUp();
        const char* lines[][10] = {
            // rq, txm, ppgg, dw, sl, je, cbje, maoli, hybm, jsr
            {"2026-03-15", "A", "商品A", "个", "2", "20", "12", "8", "8001", "张三"},
            {"2026-03-14", "A", "商品A", "个", "1", "10", "6", "4", "8002", "李四"},
            {"2026-03-13", "A", "商品A", "个", "-4", "-40", "-24", "-16", "8001", "李四"},
            {"2026-03-10", "A", "商品A", "箱", "1", "48", "30", "18", "8001", "张三"},
            {"2026-03-10", "A", "商品甲", "个", "3", "9", nullptr, nullptr, "", "张三"},
            {"2026-03-09", "B", "商品A", "个", "1.5", "7.5", "4.5", "3", "0", "王五"},
            {"2026-03-09", "a", "商品a", "个", "1", "1.3333333", "1.3333333", "0", "8001", "张三"},
            {"2026-03-08", "a", "商品a", "个", "1", "1.3333333", "1.3333333", "0", "8001", "张三"},
            {"2026-03-08", "a", "商品a", "个", "1", "1.3333333", "1.3333333", "0", "8001", "张三"},
            {"2026-03-07", "10", "商品10", nullptr, "0", "0", "0", "0", "8003", "张三"},
            {"2026-03-07", "9", "商品9", "", "5", "5", "2", "3", "8003", ""},
            {"2026-03-06", "C", "商品C", "个", "1", "3", "1", "2", nullptr, "张三"},
            {"2026-03-06", "C", "商品C", "个", "1", "3", "1", "2", "8004", nullptr},
            {"2025-12-01", "A", "商品A", "个", "5", "50", "30", "20", "8002", "王五"},
            {"2026-03-05", "D", "商品D", "个", "-1", "-3", "-1", "-2", "8001", "李四"},
        };
        for (const auto& l : lines) {
            QStringList values;
            for (const char* v : l)
                values << (v ? Sql::quote(QString::fromUtf8(v)) : QStringLiteral("NULL"));
            exec("insert into xsfx (rq,txm,ppgg,dw,sl,je,cbje,maoli,hybm,jsr) values(" + values.join(',') + ")");
        }
    }
};

TEST_F(SalesStatisticsAsTheStatement, ShowTheRowsTotalsAndRedRowsOfTheGroupedStatement)
{
    struct Case {
        // Picks RB1, RB2 or RB3, and with them the select and grouping used below.
        int split;            // 0 none, 1 member card, 2 salesperson
        // Index into ComboBox1: 1 adds sl>0 and 2 adds sl<0.
        int type;             // 全部, 销货, 退货
        bool lastMonth;
        const char* code;
        const char* name;
        const char* staff;
        const char* card;
    };
    const Case cases[] = {
        {0, 0, false, "", "", "", ""},      {1, 0, false, "", "", "", ""},     {2, 0, false, "", "", "", ""},
        {0, 1, true, "", "", "", ""},       {1, 2, false, "", "", "", ""},     {2, 1, false, "", "甲", "", ""},
        {0, 0, false, "a", "", "", ""},     {1, 0, true, "", "", "", "80"},    {2, 0, false, "", "", "张", ""},
        {0, 2, true, "", "商品", "李", "1"}, {0, 0, false, "", "无此商品", "", ""},
    };
    // The aliases are the window's field names, so EngineRows' column names can be passed straight
    // to shown().
    const char* selects[] = {
        "select txm,ppgg,dw,sum(sl)as zsl,sum(je)as zje,sum(cbje)as zcb,sum(maoli)as zmaoli from xsfx",
        "select hybm as fenzu,txm,ppgg,dw,sum(sl)as zsl,sum(je)as zje,sum(cbje)as zcb,sum(maoli)as zmaoli from xsfx",
        "select jsr as fenzu,txm,ppgg,dw,sum(sl)as zsl,sum(je)as zje,sum(cbje)as zcb,sum(maoli)as zmaoli from xsfx"};
    const char* groupings[] = {"group by txm,ppgg,dw\norder by txm", "group by hybm,txm,ppgg,dw\norder by hybm",
                               "group by jsr,txm,ppgg,dw\norder by jsr"};
    open(Fxstj1);
    for (const Case& c : cases) {
        inDialog<TFcxxstj1>([c](TFcxxstj1* d) {
            (c.split == 1 ? d->RB2 : c.split == 2 ? d->RB3 : d->RB1)->setChecked(true);
            d->ComboBox1->setCurrentIndex(c.type);
            d->CheckBox1->setChecked(c.lastMonth);
            d->Edit1->setText(QString::fromUtf8(c.code));
            d->Edit2->setText(QString::fromUtf8(c.name));
            d->Edit3->setText(QString::fromUtf8(c.staff));
            d->Edit4->setText(QString::fromUtf8(c.card));
            QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        });
        click(list->SB66);
        // The conditions are built in the same order as the window's own SQL. lastMonth adds the
        // range from a month back to the clock's day.
        const QString statement =
            QString::fromUtf8(selects[c.split]) + "\nwhere hybm like'%" + c.card + "%'\nand txm like '%" + c.code +
            "%'\nand ppgg like '%" + QString::fromUtf8(c.name) + "%'\nand jsr like '%" + QString::fromUtf8(c.staff) + "%'" +
            (c.type == 1 ? "\nand sl>0" : c.type == 2 ? "\nand sl<0" : "") +
            (c.lastMonth ? "\nand rq>='2026-02-15'and rq<='2026-03-15'" : "") + "\n" + groupings[c.split];
        const EngineRows want(*DM1->ADOC1, statement);
        const QStringList columns = want.names;
        QStringList expected, red;
        for (size_t r = 0; r < want.rows.size(); ++r) {
            expected << want.rows[r].join(' ');
            // Red follows a negative summed quantity, zsl.
            red << (Currency::parse(want.at(r, "zsl")).value_or(Currency()) < Currency() ? "red" : "");
        }
        QStringList redShown;
        for (int r = 0; r < DM1->AQxstj1->RecordCount(); ++r)
            redShown << (fontOfRow(r) == QColor(255, 0, 0) ? "red" : "");
        SCOPED_TRACE(statement.toStdString());
        EXPECT_EQ(shown(columns).join('\n').toStdString(), expected.join('\n').toStdString());
        EXPECT_EQ(redShown, red);
        // Each panel has to equal the engine's sum over the rows returned for its column.
        EXPECT_EQ(QStringList({panel(2), panel(3), panel(4), panel(5)}),
                  QStringList({want.sum("zsl"), want.sum("zje"), want.sum("zcb"), want.sum("zmaoli")}));
    }
    // Every run ends with its completion message, the empty one included.
    EXPECT_EQ(user.texts(), QStringList(std::size(cases), "统计完毕！"));
}

}
