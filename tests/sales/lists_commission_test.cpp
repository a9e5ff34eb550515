#include "EngineRows.h"
#include "lists_fixture.h"
#include "reports/CommissionPrintForm.h"
#include "sales/Commission.h"

namespace {

class Commission : public SalesListFixture<TFxstj2> {
protected:
    void SetUp() override
    {
        SalesListFixture::SetUp();
        Fdyxstj2 = new TFdyxstj2;
        insert("sp", {{"txm", "A"}, {"ppgg", "商品A"}, {"dw", "个"}, {"slt", "0.5"}, {"jet", "0.1"}});
        insert("sp", {{"txm", "B"}, {"ppgg", "商品B"}, {"dw", "个"}, {"slt", "1"}, {"jet", "0"}});
        insert("sp", {{"txm", "A"}, {"ppgg", "商品A"}, {"dw", "箱"}, {"slt", "10"}, {"jet", "0"}});
    }
    void TearDown() override
    {
        delete Fdyxstj2;
        SalesListFixture::TearDown();
    }
    void run(const QString& name, bool dates)
    {
        list->Edit1->setText(name);
        list->CheckBox1->setChecked(dates);
        click(list->BB1);
    }
    const QStringList Fields{"yuangong", "sltc", "jetc", "ztc"};
};

TEST_F(Commission, EachSalespersonEarnsByQuantityAndAmountAtTheGoodsRatesOfNow)
{
    addLine("A", "4", "40", {{"jsr", "张三"}});                       // 2 + 4
    addLine("B", "3", "30", {{"jsr", "张三"}});                       // 3 + 0
    addLine("A", "1", "10", {{"jsr", "张三"}, {"dw", "箱"}});         // 10 + 0: another unit, another goods
    addLine("A", "-2", "-20", {{"jsr", "李四"}, {"rq", "2025-12-01"}});   // a return: -1 - 2
    addLine("X", "9", "90", {{"jsr", "李四"}});                       // goods no longer kept: nothing
    open(Fxstj2);
    EXPECT_EQ(list->windowTitle(), "员工提成表");
    EXPECT_EQ(QStringList({panel(0), panel(2), panel(3), panel(4)}), QStringList({"总计", "0.00", "0.00", "0.00"}));
    EXPECT_FALSE(DM1->AQxstj2->Active());
    EXPECT_TRUE(list->Edit1->hasFocus());
    EXPECT_EQ(list->DateTimePicker1->date(), QDate(2026, 2, 15));

    run("", false);
    expectMessages({{"统计完毕！", "提示"}});
    EXPECT_EQ(shown(Fields), QStringList({"张三 15 4 19", "李四 -1 -2 -3"}));
    EXPECT_EQ(QStringList({panel(2), panel(3), panel(4)}), QStringList({"14", "2", "16"}));
    EXPECT_FALSE(fontOfRow(0).isValid());
    EXPECT_EQ(fontOfRow(1), QColor(255, 0, 0));

    // A new rate counts for past sales at the next run.
    exec("update sp set slt=1 where txm='A' and dw='个'");
    run("张", false);
    EXPECT_EQ(shown(Fields), QStringList({"张三 17 4 21"}));

    run("", true);   // the return of last year drops out with the date range
    EXPECT_EQ(shown(Fields), QStringList({"张三 17 4 21"}));
    EXPECT_EQ(DM1->AQxstj2->SQL.Text().split('\n').mid(2),
              QStringList({"and sp.txm=xsfx.txm and sp.ppgg=xsfx.ppgg and sp.dw=xsfx.dw", "where jsr like '%%'",
                           "and rq>='2026-02-15'and rq<='2026-03-15'"}));

    run("无此人", false);
    EXPECT_TRUE(shown(Fields).isEmpty());
    EXPECT_EQ(QStringList({panel(2), panel(3), panel(4)}), QStringList({"0", "0", "0"}));
}

// A goods row without a rate per unit, or without an amount factor, earns nothing by that
// rate; its other rate still counts, also in the total.
TEST_F(Commission, AnEmptyRateCountsAsNothingAndTheTotalIsAlwaysBothParts)
{
    insert("sp", {{"txm", "C"}, {"ppgg", "商品C"}, {"dw", "个"}, {"jet", "0.1"}});
    insert("sp", {{"txm", "D"}, {"ppgg", "商品D"}, {"dw", "个"}, {"slt", "2"}});
    addLine("C", "4", "40", {{"jsr", "张三"}});   // 0 + 4
    addLine("D", "3", "30", {{"jsr", "李四"}});   // 6 + 0
    addLine("A", "2", "20", {{"jsr", "李四"}});   // 1 + 2
    open(Fxstj2);
    run("", false);
    EXPECT_EQ(shown(Fields), QStringList({"张三 0 4 4", "李四 7 2 9"}));
    EXPECT_EQ(QStringList({panel(2), panel(3), panel(4)}), QStringList({"7", "6", "13"}));
}

TEST_F(Commission, PrintsTheCommissionsWithTheirTotals)
{
    addLine("A", "4", "40", {{"jsr", "张三"}});
    addLine("B", "-1", "-10", {{"jsr", "李四"}});
    open(Fxstj2);
    click(list->BB2);
    click(list->BB3);
    run("", false);
    capturePreview();
    click(list->BB2);
    expectMessages({{"数据表未打开，请先统计！", "警告"}, {"数据表未打开，请先统计！", "警告"}, {"统计完毕！", "提示"}});
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].rows(), QStringList({"测试商店员工提成表", "员工 销售提成额 金额提成额 总提成额", "张三 2 4 6",
                                            "李四 -1 0 -1", "总计 1 4 5", "（1"}));

    run("无此人", false);
    click(list->BB2);
    EXPECT_EQ(user.last().text, "没有数据可打印，请先统计！");
}

TEST_F(Commission, EnterWalksTheSelectionAndEscCloses)
{
    open(Fxstj2);
    QTest::keyClick(list->Edit1, Qt::Key_Return);
    EXPECT_TRUE(list->CheckBox1->hasFocus());
    list->DateTimePicker2->setDate(QDate(2026, 1, 1));
    EXPECT_EQ(list->DateTimePicker1->date(), QDate(2026, 1, 1));
    QTest::keyClick(list->Edit1, Qt::Key_Escape);
    EXPECT_TRUE(list.isNull() || !list->isVisible());
    EXPECT_FALSE(DM1->AQxstj2->Active());
}

// The commission is summed by the program per salesperson in one pass over the joined lines; it
// shows what the commission's statement finds, asked of the engine itself: the same salespeople
// in the same order, the same figures, totals and red rows. Goods without a rate, a goods row
// kept twice (its lines then count twice, as the join has them), goods no longer kept, lines
// without a salesperson, returns and rates of many decimals.
TEST_F(Commission, ShowsTheRowsTotalsAndRedRowsOfTheCommissionStatement)
{
    insert("sp", {{"txm", "C"}, {"ppgg", "商品C"}, {"dw", "个"}, {"jet", "0.1"}});
    insert("sp", {{"txm", "D"}, {"ppgg", "商品D"}, {"dw", "个"}, {"slt", "0.3333333"}});
    insert("sp", {{"txm", "E"}, {"ppgg", "商品E"}, {"dw", "个"}, {"slt", "1"}, {"jet", "0.05"}});
    insert("sp", {{"txm", "E"}, {"ppgg", "商品E"}, {"dw", "个"}, {"slt", "2"}});
    addLine("A", "4", "40", {{"jsr", "张三"}});
    addLine("A", "1", "10", {{"jsr", "张三"}, {"dw", "箱"}});
    addLine("B", "-2", "-20", {{"jsr", "李四"}});
    addLine("C", "3", "33.33", {{"jsr", "李四"}, {"rq", "2025-12-01"}});
    addLine("D", "3", "3", {{"jsr", "王五"}});
    addLine("D", "3", "3", {{"jsr", "王五"}});
    addLine("E", "1", "10", {{"jsr", "赵六"}});
    addLine("X", "9", "90", {{"jsr", "钱七"}});
    addLine("A", "-1", "-10", {{"jsr", "孙八"}});
    exec("insert into xsfx (rq,txm,ppgg,dw,sl,je) values('2026-03-15','A','商品A','个',5,50)");
    open(Fxstj2);
    const std::pair<const char*, bool> cases[] = {{"", false}, {"", true}, {"张", false}, {"四", true}, {"无此人", false}};
    for (const auto& [name, dates] : cases) {
        run(QString::fromUtf8(name), dates);
        const QString statement = QStringLiteral(
            "select xsfx.jsr as yuangong,\n"
            "sum(xsfx.sl*ifnull(sp.slt,0)) as sltc,sum(xsfx.je*ifnull(sp.jet,0)) as jetc,"
            "sum(xsfx.sl*ifnull(sp.slt,0)+xsfx.je*ifnull(sp.jet,0))as ztc from sp left join xsfx on sp.txm=xsfx.txm\n"
            "and sp.txm=xsfx.txm and sp.ppgg=xsfx.ppgg and sp.dw=xsfx.dw\n"
            "where jsr like'%") + QString::fromUtf8(name) + "%'\n" +
            (dates ? "and rq>='2026-02-15'and rq<='2026-03-15'\n" : "") + "group by xsfx.jsr order by xsfx.jsr";
        const EngineRows want(*DM1->ADOC1, statement);
        QStringList expected, red, redShown;
        for (size_t r = 0; r < want.rows.size(); ++r) {
            expected << want.rows[r].join(' ');
            red << (Currency::parse(want.at(r, "ztc")).value_or(Currency()) < Currency() ? "red" : "");
        }
        for (int r = 0; r < DM1->AQxstj2->RecordCount(); ++r)
            redShown << (fontOfRow(r) == QColor(255, 0, 0) ? "red" : "");
        SCOPED_TRACE(statement.toStdString());
        EXPECT_EQ(shown(Fields).join('\n').toStdString(), expected.join('\n').toStdString());
        EXPECT_EQ(redShown, red);
        EXPECT_EQ(QStringList({panel(2), panel(3), panel(4)}), QStringList({want.sum("sltc"), want.sum("jetc"), want.sum("ztc")}));
    }
}

// What the commission reads of each line and of its goods is held in indexes, so that it reads no
// row of either table, over all dates through the lines' goods and over a date range through
// their dates; a shop file of an earlier version gets those indexes when it is opened, in place
// of the narrower ones.
TEST_F(Commission, AnEarlierShopFileGetsTheIndexesTheCommissionReadsWhenItIsOpened)
{
    exec("drop index ix_xsfx_txm_ppgg_dw_jsr_sl_je");
    exec("drop index ix_xsfx_rq_id_txm_ppgg_dw_jsr_sl_je");
    exec("drop index ix_sp_txm_ppgg_dw_slt_jet");
    exec("create index ix_xsfx_txm_ppgg_dw on xsfx (txm,ppgg,dw)");
    exec("create index ix_xsfx_rq on xsfx (rq)");
    exec("create index ix_sp_txm_ppgg_dw on sp (txm,ppgg,dw)");
    ASSERT_TRUE(DM1->DataModuleCreate());
    EXPECT_EQ(rows("select name from sqlite_master where type='index' and tbl_name in ('xsfx','sp') order by name"),
              QStringList({"ix_sp_lb", "ix_sp_ppgg", "ix_sp_txm_ppgg_dw_slt_jet", "ix_xsfx_dh",
                           "ix_xsfx_rq_id_txm_ppgg_dw_jsr_sl_je", "ix_xsfx_txm_ppgg_dw_jsr_sl_je"}));
    open(Fxstj2);
    run("", false);
    EXPECT_TRUE(rows("explain query plan " + DM1->AQxstj2->SQL.Text()).join(' ').contains("COVERING INDEX ix_xsfx_txm_ppgg_dw_jsr_sl_je"));
    run("", true);
    const QString plan = rows("explain query plan " + DM1->AQxstj2->SQL.Text()).join(' ');
    EXPECT_TRUE(plan.contains("COVERING INDEX ix_xsfx_rq_id_txm_ppgg_dw_jsr_sl_je")) << plan.toStdString();
    EXPECT_TRUE(plan.contains("COVERING INDEX ix_sp_txm_ppgg_dw_slt_jet")) << plan.toStdString();
}

}
