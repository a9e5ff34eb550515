#include "lists_fixture.h"
#include "reports/DetailListForm.h"
#include "reports/SalesStatPrintForm.h"
#include "sales/SalesDetail.h"
#include "sales/SalesStat.h"
#include "sales/SalesStatQuery.h"

namespace {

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
    EXPECT_EQ(shown(Fields), QStringList({"A -1 -10 -6 -4", "B 3 15 9 6"}));
    EXPECT_EQ(totals(), QStringList({"2", "5", "3", "2"}));
    EXPECT_EQ(fontOfRow(0), QColor(255, 0, 0));
    EXPECT_FALSE(fontOfRow(1).isValid());

    // Sales only, in the date range: the sale of last year drops out.
    run([](TFcxxstj1* d) {
        d->ComboBox1->setCurrentIndex(1);
        d->CheckBox1->setChecked(true);
    });
    EXPECT_EQ(shown(Fields), QStringList({"A 1 10 6 4", "B 3 15 9 6"}));
    EXPECT_EQ(DM1->AQxstj1->SQL.Text(),
              "select txm,ppgg,dw,sum(sl)as zsl,sum(je)as zje,sum(cbje)as zcb,sum(maoli)as zmaoli from xsfx\n"
              "where hybm like '%%'\nand txm like '%%'\nand ppgg like '%%'\nand jsr like '%%'\nand sl>0\n"
              "and rq>='2026-02-15'and rq<='2026-03-15'\ngroup by txm,ppgg,dw\norder by txm");

    // Nothing found still ends the run with its message and zero totals.
    run([](TFcxxstj1* d) { d->Edit2->setText("无此商品"); });
    EXPECT_TRUE(shown(Fields).isEmpty());
    EXPECT_EQ(totals(), QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(user.last().text, "统计完毕！");
}

TEST_F(SalesStatistics, SplitByMemberOrSalespersonAndTheDrillDownShowsThatGroupsLinesOfEveryDate)
{
    open(Fxstj1);
    run([](TFcxxstj1* d) { d->RB2->setChecked(true); });
    EXPECT_EQ(visibleTitles().join(' '), "编码 商品名称 单位 数量 金额 成本额 毛利润 会员卡号");
    EXPECT_EQ(shown({"fenzu", "txm", "zsl"}), QStringList({"8001 A -2", "8001 B 3", "8002 A 1"}));

    DM1->AQxstj1->First();   // 8001, goods A, both of its lines (one of them last year)
    QTest::mouseDClick(list->DBGrid1->viewport(), Qt::LeftButton, {},
                       list->DBGrid1->visualRect(list->DBGrid1->model()->index(0, 0)).center());
    ASSERT_NE(Fxsfx1, nullptr);
    EXPECT_EQ(DM1->AQxsfx1->SQL.Text(), "SELECT * FROM xsfx\nwhere ppgg='商品A'\nand txm='A'\nand dw='个'\nand hybm='8001'\norder by id");
    EXPECT_EQ(Fxsfx1->StatusBar1->panelText(2), "-2");
    EXPECT_EQ(Fxsfx1->StatusBar1->panelText(4), "-20");
    EXPECT_EQ(Fxsfx1->StatusBar1->panelText(5), "-12");

    run([](TFcxxstj1* d) { d->RB3->setChecked(true); });
    EXPECT_EQ(list->DBGrid1->Columns(TFxstj1::GroupColumn).Title, "经办人");
    EXPECT_EQ(shown({"fenzu", "txm", "zsl"}), QStringList({"张三 A 2", "张三 B 3", "李四 A -3"}));
    DM1->AQxstj1->Last();
    click(list->SB77);
    EXPECT_EQ(DM1->AQxsfx1->RecordCount(), 2);
    EXPECT_EQ(Fxsfx1->StatusBar1->panelText(2), "-3");

    // Back to no split: the drill-down then takes every line of the goods.
    run([](TFcxxstj1* d) { d->RB1->setChecked(true); });
    DM1->AQxstj1->First();
    click(list->SB77);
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
        EXPECT_EQ(panel(2), "");
        EXPECT_FALSE(list->DBGrid1->isColumnHidden(TFxstj1::GroupColumn));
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
    EXPECT_EQ(totals(), QStringList({"2", "5", "", ""}));
    EXPECT_EQ(visibleTitles().join(' '), "编码 商品名称 单位 数量 金额");
    DM1->AQxstj1->First();
    click(list->SB77);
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
    EXPECT_EQ(user.modalClasses.back(), "report::DefaultPreview");
    QStringList rows = pages[0].rows();
    // Unsplit, the group column's text is drawn white: the code stands there unseen.
    EXPECT_EQ(rows, QStringList({"测试商店销售统计表", "商品名称 单位 销售数量 销售金额", "商品A 个 -1 -10 A",
                                 "商品B 个 3 15 B", "总　　计 2 5", "（1"}));
    EXPECT_EQ(Fdyxstj1->QRD6->Color, QColor(Qt::white));

    pages.clear();
    run([](TFcxxstj1* d) { d->RB2->setChecked(true); });
    capturePreview();
    click(list->SB88);
    ASSERT_EQ(pages.size(), 1u);
    rows = pages[0].rows();
    EXPECT_EQ(rows.mid(1, 2), QStringList({"商品名称 单位 销售数量 销售金额 会员卡号", "商品A 个 -2 -20 8001"}));
    EXPECT_EQ(Fdyxstj1->QRD6->Color, QColor(Qt::black));
}

TEST_F(SalesStatistics, EnterWalksTheConditionsAndQueriesFromTheSalesperson)
{
    open(Fxstj1);
    inDialog<TFcxxstj1>([](TFcxxstj1* d) {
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

}
