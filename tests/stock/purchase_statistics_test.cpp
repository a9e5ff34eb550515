/*
 * Tests the purchase statistics window TFcgtj1. The dialog TFcxcgtj1 chooses a grouping (none, by
 * vendor or by handler), a type and filters. A run fills DM1->AQcgtj1 with one row per group,
 * code, name and unit, and the window shows it with totals in panels 2 and 3, drills down into the
 * purchase list, and prints it. SetUp inserts four lines across two vendors, two handlers, two
 * units of code 01 and one return, then opens the window. The last test checks each run against
 * the same grouping run as a statement on the database engine.
 */
#include "EngineRows.h"
#include "purchase_fixture.h"
#include "reports/DetailListForm.h"
#include "reports/PurchaseStatForm.h"
#include "stock/PurchaseList.h"
#include "stock/PurchaseStatDialog.h"
#include "stock/PurchaseStatistics.h"

namespace {

class PurchaseStatistics : public PurchaseFixture<TFcgtj1> {
protected:
    void SetUp() override
    {
        PurchaseFixture::SetUp();
        Fdycgtj1 = new TFdycgtj1;
        addPurchase(QStringLiteral("2026-01-05"), QStringLiteral("01"), QStringLiteral("可乐"), QStringLiteral("瓶"), "10", "2", "20",
                    QStringLiteral("乙厂"), QStringLiteral("张三"));
        addPurchase(QStringLiteral("2026-03-02"), QStringLiteral("01"), QStringLiteral("可乐"), QStringLiteral("瓶"), "6", "2.5", "15",
                    QStringLiteral("甲厂"), QStringLiteral("李四"));
        addPurchase(QStringLiteral("2026-03-10"), QStringLiteral("01"), QStringLiteral("可乐"), QStringLiteral("箱"), "-1", "48", "-48",
                    QStringLiteral("甲厂"), QStringLiteral("张三"));
        addPurchase(QStringLiteral("2026-03-12"), QStringLiteral("02"), QStringLiteral("雪碧"), QStringLiteral("瓶"), "4", "1.25", "5",
                    QStringLiteral("甲厂"), QStringLiteral("张三"));
        open(Fcgtj1);
    }
    void TearDown() override
    {
        // Drill-down creates the purchase list window; it is deleted here along with the
        // statistics print form.
        delete Fcgfx1;
        delete Fdycgtj1;
        PurchaseFixture::TearDown();
    }
    // Runs the statistics dialog with a grouping (RB1..RB3 as 0..2), a type and, when given,
    // a date range and a vendor.
    void count(int grouping, int type = 0, QDate from = {}, QDate to = {}, const QString& vendor = {})
    {
        nextDialog<TFcxcgtj1>([=](TFcxcgtj1* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("按条件统计"));
            EXPECT_EQ(d->focusWidget(), d->RB1);
            EXPECT_TRUE(d->RB1->isChecked());
            // Opening the dialog has already closed the last result.
            EXPECT_FALSE(DM1->AQcgtj1->Active());
            (grouping == 2 ? d->RB3 : grouping == 1 ? d->RB2 : d->RB1)->setChecked(true);
            d->ComboBox1->setCurrentIndex(type);
            d->Edit4->setText(vendor);
            if (from.isValid()) {
                d->CheckBox1->setChecked(true);
                d->DateTimePicker1->setDate(from);
                d->DateTimePicker2->setDate(to);
            }
            d->Edit3->setFocus();
            // Enter in the employee field runs the count.
            QTest::keyClick(d->Edit3, Qt::Key_Return);   // Enter in the employee field counts
        });
        click(list->SB66);
    }
    QStringList rowsShown()
    {
        QStringList out;
        Query* q = DM1->AQcgtj1;
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList cells;
            // Only fields the result has: ungrouped rows lack fenzu, so each row starts at the
            // code.
            for (const char* f : {"fenzu", "txm", "ppgg", "dw", "zsl", "zje"})
                if (q->fieldIndex(QLatin1String(f)) >= 0)
                    cells << q->FieldByName(QLatin1String(f)).AsString();
            out << cells.join(u' ');
        }
        return out;
    }
};

}

// Ungrouped, 01 瓶 sums 10 + 6 = 16 worth 20 + 15 = 35, kept apart from 01 箱. The panel totals are
// 16 - 1 + 4 = 19 and 35 - 48 + 5 = -8. Grouped by vendor, the code rows split per vendor and the
// grouping column shows, titled 厂商. Grouped by handler in March, it is titled 经办人 and the January
// line drops out.
TEST_F(PurchaseStatistics, TotalsPerGoodsItemOrPerVendorOrHandler)
{
    EXPECT_EQ(list->windowTitle(), QStringLiteral("采购统计表"));
    EXPECT_EQ(gridTitles(), (QStringList{"编码", "商品名称", "单位", "数量", "金额", "分组"}));
    EXPECT_FALSE(DM1->AQcgtj1->Active());
    EXPECT_EQ(panel(2), QStringLiteral("0"));

    count(0);
    EXPECT_EQ(rowsShown(), (QStringList{"01 可乐 瓶 16 35", "01 可乐 箱 -1 -48", "02 雪碧 瓶 4 5"}));
    EXPECT_FALSE(list->DBGrid1->Columns(5).Visible);
    EXPECT_EQ(panel(2), QStringLiteral("19"));
    EXPECT_EQ(panel(3), QStringLiteral("-8"));
    expectMessages({{QStringLiteral("统计完毕！"), Hint, ui::Icon::Information}});

    count(1);
    // 乙厂 sorts before 甲厂 because groups are ordered by the bytes of their text.
    EXPECT_EQ(rowsShown(), (QStringList{"乙厂 01 可乐 瓶 10 20", "甲厂 01 可乐 瓶 6 15", "甲厂 01 可乐 箱 -1 -48", "甲厂 02 雪碧 瓶 4 5"}));
    EXPECT_TRUE(list->DBGrid1->Columns(5).Visible);
    EXPECT_EQ(list->DBGrid1->Columns(5).Title, QStringLiteral("厂商"));

    count(2, 0, QDate(2026, 3, 1), QDate(2026, 3, 31));
    EXPECT_EQ(rowsShown(), (QStringList{"张三 01 可乐 箱 -1 -48", "张三 02 雪碧 瓶 4 5", "李四 01 可乐 瓶 6 15"}));
    EXPECT_EQ(list->DBGrid1->Columns(5).Title, QStringLiteral("经办人"));

    count(0);   // back to ungrouped: the column hides again
    EXPECT_FALSE(list->DBGrid1->Columns(5).Visible);
}

// Type 2 with vendor part 甲 leaves only the return, drawn red, with total -48. Type 1 keeps
// positive quantities only, and the red goes with the return row.
TEST_F(PurchaseStatistics, ReturnsGiveNegativeTotalsDrawnRed)
{
    count(0, 2, {}, {}, QStringLiteral("甲"));
    EXPECT_EQ(rowsShown(), (QStringList{"01 可乐 箱 -1 -48"}));
    EXPECT_EQ(panel(3), QStringLiteral("-48"));
    auto* model = list->DBGrid1->model();
    EXPECT_EQ(model->data(model->index(0, 1), Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    count(0, 1);
    EXPECT_EQ(rowsShown(), (QStringList{"01 可乐 瓶 16 35", "02 雪碧 瓶 4 5"}));
    EXPECT_EQ(model->data(model->index(0, 1), Qt::ForegroundRole), QVariant());
}

// Opening the dialog again clears the result and the panel. Choosing vendor grouping retitles the
// column at once. Enter on the radio moves to Edit1, and Escape closes without a run, so only the
// first run's message appears.
TEST_F(PurchaseStatistics, AnotherGroupingClearsTheResult)
{
    count(0);
    nextDialog<TFcxcgtj1>([this](TFcxcgtj1* d) {
        EXPECT_FALSE(DM1->AQcgtj1->Active());
        EXPECT_EQ(panel(2), QStringLiteral("0"));
        d->RB2->setChecked(true);
        EXPECT_EQ(list->DBGrid1->Columns(5).Title, QStringLiteral("厂商"));
        QTest::keyClick(d->RB2, Qt::Key_Return);
        EXPECT_EQ(d->focusWidget(), d->Edit1);
        QTest::keyClick(d->Edit1, Qt::Key_Escape);
    });
    click(list->SB66);
    EXPECT_FALSE(DM1->AQcgtj1->Active());
    EXPECT_EQ(user.texts(), (QStringList{"统计完毕！"}));
}

// Double-clicking a vendor-grouped row opens the purchase list on that code, unit and vendor: here
// the single line of 6 at 2.5 dated 2026-03-02. With no grouping, SB77 refills the already open
// list with that code and unit's lines of every vendor, even outside the March range: 10 + 6 = 16.
TEST_F(PurchaseStatistics, DrillDownListsEveryDateOfTheGoodsAndGroup)
{
    count(1, 0, QDate(2026, 3, 1), QDate(2026, 3, 31));   // 甲厂 only: 01 瓶, 01 箱, 02 瓶
    ASSERT_EQ(rowsShown().size(), 3);
    DM1->AQcgtj1->First();
    list->DBGrid1->DblClick();
    ASSERT_NE(Fcgfx1, nullptr);
    EXPECT_EQ(column(DM1->AQcgfx1, QStringLiteral("rq")), (QStringList{"2026-03-02"}));
    EXPECT_EQ(Fcgfx1->StatusBar1->panelText(2), QStringLiteral("6"));
    EXPECT_EQ(Fcgfx1->StatusBar1->panelText(4), QStringLiteral("15"));

    count(0, 0, QDate(2026, 3, 1), QDate(2026, 3, 31));
    DM1->AQcgtj1->First();
    click(list->SB77);   // the open purchase list takes the rows of every vendor and date
    EXPECT_EQ(column(DM1->AQcgfx1, QStringLiteral("rq")), (QStringList{"2026-01-05", "2026-03-02"}));
    EXPECT_EQ(Fcgfx1->StatusBar1->panelText(2), QStringLiteral("16"));
}

// Before any run, three actions warn that nothing was counted. A run matching nothing still
// completes; after it SB77 does nothing and print warns that there is no data. No purchase list is
// made and the total stays 0.
TEST_F(PurchaseStatistics, GuardsBeforeAStatisticsRun)
{
    click(list->SB77);
    click(list->SB88);
    click(list->SB99);
    count(0, 0, {}, {}, QStringLiteral("无此厂"));
    click(list->SB77);   // no rows: nothing happens
    click(list->SB88);
    const QString notCounted = QStringLiteral("数据表未打开，请先统计！");
    expectMessages({{notCounted, Warning, ui::Icon::Warning},
                    {notCounted, Warning, ui::Icon::Warning},
                    {notCounted, Warning, ui::Icon::Warning},
                    {QStringLiteral("统计完毕！"), Hint, ui::Icon::Information},
                    {QStringLiteral("没有数据可打印，请先统计！"), Warning, ui::Icon::Warning}});
    EXPECT_EQ(Fcgfx1, nullptr);
    EXPECT_EQ(panel(2), QStringLiteral("0"));
}

// The vendor column heads the print only when grouped. The four vendor rows fill page rows 2 to 5,
// and the totals are row 6.
TEST_F(PurchaseStatistics, PrintShowsTheGroupingOnlyWhenGrouped)
{
    count(1);
    auto pages = print(list->SB88);
    ASSERT_EQ(pages.size(), 1u);
    QStringList rows = pages[0].rows();
    ASSERT_GE(rows.size(), 7);
    EXPECT_EQ(rows[0], QStringLiteral("测试商店采购统计表"));
    EXPECT_EQ(rows[1], QStringLiteral("商品名称 单位 采购数量 采购金额 厂商"));
    EXPECT_EQ(rows[2], QStringLiteral("可乐 瓶 10 20 乙厂"));
    EXPECT_EQ(rows[6], QStringLiteral("总　　计 19 -8"));

    count(0);
    pages = print(list->SB88);
    ASSERT_EQ(pages.size(), 1u);
    rows = pages[0].rows();
    EXPECT_EQ(rows[1], QStringLiteral("商品名称 单位 采购数量 采购金额"));
    EXPECT_EQ(rows[2], QStringLiteral("可乐 瓶 16 35"));
    EXPECT_EQ(Fdycgtj1->QRD5->Color, QColor(Qt::white));
}

// The statistics are summed by the program in one pass over the purchase lines; they show what
// the grouped statement finds, asked of the engine itself: the same rows in the same order
// (groups that share a vendor or code in the order of the rest of their key, texts by their
// bytes), the same totals. Lines without vendor or handler, goods sharing a code, amounts of
// many decimals, a handler's name beyond the basic plane.
TEST_F(PurchaseStatistics, ShowTheRowsAndTotalsOfTheGroupedStatement)
{
    // Prices and amounts with seven decimals, so the summed totals must keep them: 1.3333333 +
    // 2.6666666.
    addPurchase("2026-03-03", "01", "可乐X", "瓶", "1", "1.3333333", "1.3333333", "乙厂", "Ｚ");
    addPurchase("2026-03-04", "01", "可乐X", "瓶", "2", "1.3333333", "2.6666666", "乙厂", "\U00020000");
    // An empty vendor still matches the empty pattern, but not the parts 乙 or 厂.
    addPurchase("2026-03-05", "A", "可乐", "瓶", "1", "3", "3", "", "张三");
    // NULL unit, vendor and handler. In the engine a NULL fails even like '%%', so this line never
    // counts in the statement.
    exec("insert into cgfx (shbj,rq,txm,ppgg,dw,sl,jg,je) values('已审核','2026-03-06','01','可乐',NULL,5,1,5)");
    struct Case {
        int grouping, type;
        bool march;
        const char* vendor;
    };
    // Each case gives grouping, type, whether to limit to March, and a vendor part; the last case
    // matches no vendor and gives no rows.
    const Case cases[] = {{0, 0, false, ""}, {1, 0, false, ""}, {2, 0, false, ""}, {1, 1, true, ""},
                          {2, 2, false, ""}, {0, 0, true, "乙"},  {2, 0, false, "厂"}, {0, 0, false, "无此厂"}};
    const char* selects[] = {"select txm,ppgg,dw,sum(sl)as zsl,sum(je)as zje from cgfx",
                             "select ghs as fenzu,txm,ppgg,dw,sum(sl)as zsl,sum(je)as zje from cgfx",
                             "select jsr as fenzu,txm,ppgg,dw,sum(sl)as zsl,sum(je)as zje from cgfx"};
    const char* groupings[] = {"group by txm,ppgg,dw order by txm", "group by ghs,txm,ppgg,dw order by ghs",
                               "group by jsr,txm,ppgg,dw order by jsr"};
    // Without march the from date is invalid, so count leaves the range off and the 2026-03-31 end
    // is ignored.
    for (const Case& c : cases) {
        count(c.grouping, c.type, c.march ? QDate(2026, 3, 1) : QDate(), QDate(2026, 3, 31), QString::fromUtf8(c.vendor));
        // The filters as the engine runs them: empty parts for code, name and handler, the type as
        // the sign of sl, and the March range inclusive at both ends.
        const QString statement = QString::fromUtf8(selects[c.grouping]) + " where ghs like'%" + QString::fromUtf8(c.vendor) +
                                  "%' and txm like '%%' and ppgg like '%%' and jsr like '%%'" +
                                  (c.type == 1 ? " and sl>0" : c.type == 2 ? " and sl<0" : "") +
                                  (c.march ? " and rq>='2026-03-01'and rq<='2026-03-31'" : "") + " " + groupings[c.grouping];
        // The statement's rows as the engine returns them over DM1->ADOC1; sum gives a column's
        // total.
        const EngineRows want(*DM1->ADOC1, statement);
        QStringList expected;
        for (const QStringList& row : want.rows)
            expected << row.join(u' ');
        // Failures name the statement of the failing case.
        SCOPED_TRACE(statement.toStdString());
        // Compared as one joined string, so a mismatch prints in full.
        EXPECT_EQ(rowsShown().join('\n').toStdString(), expected.join('\n').toStdString());
        EXPECT_EQ(QStringList({panel(2), panel(3)}), QStringList({want.sum("zsl"), want.sum("zje")}));
    }
}
