/*
 * Tests the purchase list window TFcgfx1 itself. It covers the lines the window opens on, its grid
 * titles, colours and status panel totals, reverse audit and delete with their effect on goods
 * stock, the guard each action checks, the query dialog TFcxcg1, and printing the detail form.
 * SetUp makes the print form TFdycgfx1 that printing uses, and TearDown deletes it. Goods and
 * lines are inserted by statement before the window opens, so it loads them.
 */
#include "purchase_fixture.h"
#include "reports/DetailListForm.h"
#include "stock/PurchaseDialog.h"
#include "stock/PurchaseList.h"
#include "stock/PurchaseQuery.h"
#include <QAction>

namespace {

class PurchaseList : public PurchaseFixture<TFcgfx1> {
protected:
    void SetUp() override
    {
        PurchaseFixture::SetUp();
        Fdycgfx1 = new TFdycgfx1;
    }
    void TearDown() override
    {
        delete Fdycgfx1;
        PurchaseFixture::TearDown();
    }
    // Values of one column across all rows the list's query holds, quantity by default.
    QStringList shown(const QString& field = QStringLiteral("sl")) { return column(DM1->AQcgfx1, field); }
    // Runs the query dialog: type index, vendor, code, name, employee, and the date range when given.
    void query(int type, const QStringList& texts, QDate from = {}, QDate to = {})
    {
        // Every opening of the query dialog starts on the vendor edit, with type 全部 and a start
        // date one month before the clock date.
        nextDialog<TFcxcg1>([=](TFcxcg1* d) {
            EXPECT_EQ(d->focusWidget(), d->Edit1);
            EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("全部"));
            EXPECT_EQ(d->DateTimePicker1->date(), QDate(2026, 2, 15));
            d->ComboBox1->setCurrentIndex(type);
            // texts come in the order vendor, code, name, employee, so texts[0] lands in Edit4.
            QLineEdit* edits[] = {d->Edit4, d->Edit1, d->Edit2, d->Edit3};
            for (int i = 0; i < 4; ++i)
                edits[i]->setText(texts[i]);
            // The date range applies only with CheckBox1 checked; without a valid from date it
            // stays off.
            if (from.isValid()) {
                d->CheckBox1->setChecked(true);
                d->DateTimePicker1->setDate(from);
                d->DateTimePicker2->setDate(to);
            }
            QTest::keyClick(d->Edit3, Qt::Key_Return);   // Enter in the employee field queries
        });
        click(list->SB77);
    }
};

}

// The window opens on today's lines only, ordered by id, so the line dated the day before is left
// out. Panel 2 sums the quantities 10 + -2 = 8 and panel 4 the amounts 25 + -6.5 = 18.5.
TEST_F(PurchaseList, OpensOnTodaysLinesWithTheirTotals)
{
    addPurchase(QStringLiteral("2026-03-15"), QStringLiteral("01"), QStringLiteral("可乐"), QStringLiteral("瓶"), "10", "2.5", "25");
    addPurchase(QStringLiteral("2026-03-14"), QStringLiteral("02"), QStringLiteral("雪碧"), QStringLiteral("瓶"), "4", "2", "8");
    addPurchase(QStringLiteral("2026-03-15"), QStringLiteral("03"), QStringLiteral("橙汁"), QStringLiteral("瓶"), "-2", "3.25", "-6.5");
    open(Fcgfx1);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("采购入库"));
    EXPECT_EQ(DM1->AQcgfx1->SQL.Text(), QStringLiteral("SELECT * FROM cgfx\nwhere rq='2026-03-15'\norder by id"));
    EXPECT_EQ(shown(QStringLiteral("txm")), (QStringList{"01", "03"}));
    EXPECT_EQ(gridTitles(), (QStringList{"审核", "日期", "编码", "商品名称", "单位", "数量", "单价", "金额", "厂商", "经办人", "备注"}));
    const QStringList panels{panel(0), panel(1), panel(2), panel(3), panel(4), panel(5), panel(6)};
    EXPECT_EQ(panels, (QStringList{"总计", "", "8", "", "18.5", "", "默认显示当天数据"}));
    EXPECT_EQ(list->DBGrid1->Columns(5).Color, QColor(222, 255, 254));
    // A return is red; a reversed line light green.
    DM1->AQcgfx1->Last();
    DM1->AQcgfx1->Edit();
    DM1->AQcgfx1->FieldByName(QStringLiteral("shbj")).setAsString(QStringLiteral("未审核"));
    DM1->AQcgfx1->Post();
    auto* model = list->DBGrid1->model();
    EXPECT_EQ(model->data(model->index(0, 0), Qt::ForegroundRole), QVariant());
    EXPECT_EQ(model->data(model->index(0, 5), Qt::BackgroundRole).value<QColor>(), QColor(222, 255, 254));
    // Row 1 has a negative quantity, so its text is red; row 0 has no text colour.
    EXPECT_EQ(model->data(model->index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(model->data(model->index(1, 5), Qt::BackgroundRole).value<QColor>(), QColor(225, 255, 225));
}

// Cancel leaves the stock unchanged. OK takes the line's 10 at 3 back out of 20|2.5|50, giving 10
// units worth 50 - 30 = 20 at cost 2. The second attempt, through the menu, only warns that the
// line is already reversed.
TEST_F(PurchaseList, ReverseAuditTakesTheStockBackOnce)
{
    addGoods(QStringLiteral("01"), QStringLiteral("可乐"), QStringLiteral("瓶"), "2", "20", "2.5", "50");
    addPurchase(QStringLiteral("2026-03-15"), QStringLiteral("01"), QStringLiteral("可乐"), QStringLiteral("瓶"), "10", "3", "30");
    open(Fcgfx1);
    user.answers = {ui::Answer::Cancel};
    click(list->SB33);
    EXPECT_EQ(stockOf(QStringLiteral("01")), QStringLiteral("20|2.5|50"));
    user.answers = {ui::Answer::Ok};
    click(list->SB33);
    list->N3->trigger();
    expectMessages({{QStringLiteral("确定要反审么？"), Hint, ui::Icon::Question},
                    {QStringLiteral("确定要反审么？"), Hint, ui::Icon::Question},
                    {QStringLiteral("数据已经反审！"), Warning, ui::Icon::Warning}});
    EXPECT_EQ(stockOf(QStringLiteral("01")), QStringLiteral("10|2|20"));
    EXPECT_EQ(scalar(QStringLiteral("select shbj from cgfx")), QStringLiteral("未审核"));
    EXPECT_EQ(panel(2), QStringLiteral("10"));   // the totals stay
}

// Reversing a line whose code has no goods row inserts one with unknown category and state and
// negative stock: -4 units at 2.5, worth -10. The quote in the code is kept as is.
TEST_F(PurchaseList, ReversingALineWhoseGoodsAreGoneBringsTheGoodsBackNegative)
{
    addPurchase(QStringLiteral("2026-03-15"), QStringLiteral("0'1"), QStringLiteral("可乐"), QStringLiteral("瓶"), "4", "2.5", "10");
    open(Fcgfx1);
    user.answers = {ui::Answer::Ok};
    click(list->SB33);
    EXPECT_EQ(rowOf(QStringLiteral("sp"), {"lb", "ztbj", "ppgg", "dw", "kcsl", "kcjg", "kcje"}, QStringLiteral("txm"),
                    QStringLiteral("0'1")),
              QStringLiteral("未知|未知|可乐|瓶|-4.0|2.5|-10.0"));
}

// Modify on an audited line asks for a reverse first. With the query closed, each of five actions
// warns that it is not open. With the query open but empty, reverse, modify, delete and print each
// warn that there is nothing to act on. No action opens a window.
TEST_F(PurchaseList, GuardsOfEveryAction)
{
    addPurchase(QStringLiteral("2026-03-15"), QStringLiteral("01"), QStringLiteral("可乐"), QStringLiteral("瓶"), "1", "2", "2");
    open(Fcgfx1);
    click(list->SB55);   // audited
    DM1->AQcgfx1->Close();
    for (QAbstractButton* b : {list->SB33, list->SB55, list->SB66, list->SB88, list->SB99})
        click(b);
    exec(QStringLiteral("delete from cgfx"));
    DM1->AQcgfx1->Open();
    for (QAbstractButton* b : {list->SB33, list->SB55, list->SB66, list->SB88})
        click(b);
    expectMessages({{QStringLiteral("审核数据不可修改，请先反审！"), Warning, ui::Icon::Warning},
                    {NotOpen, Warning, ui::Icon::Warning},
                    {NotOpen, Warning, ui::Icon::Warning},
                    {NotOpen, Warning, ui::Icon::Warning},
                    {NotOpen, Warning, ui::Icon::Warning},
                    {NotOpen, Warning, ui::Icon::Warning},
                    {QStringLiteral("没有数据可反审，请先查询！"), Warning, ui::Icon::Warning},
                    {QStringLiteral("没有数据可修改，请先查询！"), Warning, ui::Icon::Warning},
                    {QStringLiteral("没有数据可删除，请先查询！"), Warning, ui::Icon::Warning},
                    {QStringLiteral("没有数据可打印，请先查询！"), Warning, ui::Icon::Warning}});
    EXPECT_TRUE(user.modalClasses.empty());
}

// Deleting a line removes it but leaves the goods' stock as it was. The panels recount from the
// remaining line, giving 3 and 6.
TEST_F(PurchaseList, DeleteKeepsTheStockAndRecounts)
{
    addGoods(QStringLiteral("01"), QStringLiteral("可乐"), QStringLiteral("瓶"), "2", "10", "2", "20");
    addPurchase(QStringLiteral("2026-03-15"), QStringLiteral("01"), QStringLiteral("可乐"), QStringLiteral("瓶"), "10", "2", "20");
    addPurchase(QStringLiteral("2026-03-15"), QStringLiteral("01"), QStringLiteral("可乐"), QStringLiteral("瓶"), "3", "2", "6");
    open(Fcgfx1);
    DM1->AQcgfx1->First();
    user.answers = {ui::Answer::Ok};
    list->N2->trigger();
    EXPECT_EQ(user.texts(), (QStringList{"确定要删除么？"}));
    EXPECT_EQ(count(QStringLiteral("cgfx")), 1);
    EXPECT_EQ(stockOf(QStringLiteral("01")), QStringLiteral("10|2|20"));
    EXPECT_EQ(panel(2), QStringLiteral("3"));
    EXPECT_EQ(panel(4), QStringLiteral("6"));
}

// Type 0 shows all lines, 1 only positive and 2 only negative quantities. Texts match as parts of
// a value, quote included. The date range includes its end date, so the line of 2026-03-01 falls
// inside 2026-02-01 to 2026-03-01.
TEST_F(PurchaseList, QueryByTypeTextsAndDates)
{
    addPurchase(QStringLiteral("2026-01-02"), QStringLiteral("01"), QStringLiteral("可乐"), QStringLiteral("瓶"), "10", "2", "20");
    addPurchase(QStringLiteral("2026-03-01"), QStringLiteral("01"), QStringLiteral("可乐"), QStringLiteral("瓶"), "-3", "2", "-6",
                QStringLiteral("乙厂"));
    addPurchase(QStringLiteral("2026-03-10"), QStringLiteral("02"), QStringLiteral("雪碧"), QStringLiteral("瓶"), "5", "1.5", "7.5",
                QStringLiteral("甲厂"), QStringLiteral("李'四"));
    open(Fcgfx1);
    query(0, {"", "", "", ""});
    EXPECT_EQ(shown(), (QStringList{"10", "-3", "5"}));
    // Quantities 10 - 3 + 5 = 12, and amounts 20 - 6 + 7.5 = 21.5.
    EXPECT_EQ(panel(2), QStringLiteral("12"));
    EXPECT_EQ(panel(4), QStringLiteral("21.5"));
    // Panel 6 keeps its text after a query.
    EXPECT_EQ(panel(6), QStringLiteral("默认显示当天数据"));
    query(2, {"", "", "", ""});
    EXPECT_EQ(shown(), (QStringList{"-3"}));
    query(1, {"", "", "", ""});
    EXPECT_EQ(shown(), (QStringList{"10", "5"}));
    query(0, {"甲", "", "", "李'"});
    EXPECT_EQ(shown(), (QStringList{"5"}));
    query(0, {"", "01", "可", ""}, QDate(2026, 2, 1), QDate(2026, 3, 1));
    EXPECT_EQ(shown(), (QStringList{"-3"}));
    EXPECT_EQ(panel(4), QStringLiteral("-6"));
    EXPECT_TRUE(user.messages.empty());
}

// One page: the shop name before the title, a heading row, one row per line, then the totals 10 -
// 1 = 9 and 25 - 2 = 23.
TEST_F(PurchaseList, PrintsTheDetailFormWithTheTotals)
{
    exec(QStringLiteral("update danwei set mcdy='测试商店'"));
    addPurchase(QStringLiteral("2026-03-15"), QStringLiteral("01"), QStringLiteral("可乐"), QStringLiteral("瓶"), "10", "2.5", "25");
    addPurchase(QStringLiteral("2026-03-15"), QStringLiteral("02"), QStringLiteral("雪碧"), QStringLiteral("瓶"), "-1", "2", "-2");
    open(Fcgfx1);
    const auto pages = print(list->SB88);
    ASSERT_EQ(pages.size(), 1u);
    const QStringList rows = pages[0].rows();
    ASSERT_GE(rows.size(), 5);
    EXPECT_EQ(rows[0], QStringLiteral("测试商店采购明细表"));
    EXPECT_EQ(rows[2], QStringLiteral("2026-03-15 01 可乐 瓶 10 2.5 25"));
    EXPECT_EQ(rows[3], QStringLiteral("2026-03-15 02 雪碧 瓶 -1 2 -2"));
    EXPECT_EQ(rows[4], QStringLiteral("总计 9 23"));
}

// A list used before start-up made its print form prints all the same: the form is made when
// first needed.
TEST_F(PurchaseList, PrintsAlsoBeforeStartUpMadeItsForm)
{
    // Deleting the form clears Fdycgfx1, as the assertion checks, so printing below must make it
    // again; TearDown's delete then meets a null pointer.
    delete Fdycgfx1;
    ASSERT_EQ(Fdycgfx1, nullptr);
    addPurchase(QStringLiteral("2026-03-15"), QStringLiteral("01"), QStringLiteral("可乐"), QStringLiteral("瓶"), "10", "2.5", "25");
    open(Fcgfx1);
    const auto pages = print(list->SB88);
    ASSERT_EQ(pages.size(), 1u);
    const QStringList rows = pages[0].rows();
    ASSERT_GE(rows.size(), 3);
    EXPECT_EQ(rows[2], QStringLiteral("2026-03-15 01 可乐 瓶 10 2.5 25"));
}
