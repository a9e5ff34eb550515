/*
 * Drives the purchase entry dialog TFtjcg1 from the purchase list window. Each test registers with
 * nextDialog the steps to run once the dialog opens, then opens it by clicking the list's button
 * or double-clicking its grid. Afterwards it checks the stored cgfx lines, the goods' stock
 * columns, the list's status panels and the messages the user saw. The fixture pins the clock at
 * 2026-03-15, and SetUp adds one goods row, code 01 in unit 瓶 with purchase price 2 and no stock,
 * before the list opens.
 */
#include "purchase_fixture.h"
#include "stock/PurchaseDialog.h"
#include "stock/PurchaseList.h"
#include "masterdata/StockGoodsPicker.h"

namespace {

// Fixture over the purchase list window TFcgfx1. The helpers act on a dialog handed to them, so
// all are static except line, which reads the database.
class PurchaseDialog : public PurchaseFixture<TFcgfx1> {
protected:
    void SetUp() override
    {
        // Base setup runs first: it starts the shared fixture and pins the clock the dialog's
        // default date comes from.
        PurchaseFixture::SetUp();
        // One goods row with zero stock, so a first saved line sets quantity, cost and value
        // directly (10 at 2 gives 10|2|20).
        addGoods(QStringLiteral("01"), QStringLiteral("可乐"), QStringLiteral("瓶"), "2");
        // Opens the list window that every test uses to reach the dialog.
        open(Fcgfx1);
    }
    // Types a line into the open dialog: vendor and handler as the pickers would, the code,
    // then price and quantity.
    static void type(TFtjcg1* d, const QString& code, const QString& price, const QString& quantity)
    {
        // Vendor and handler are set directly rather than through Enter, so no picker opens.
        d->Edit1->setText(QStringLiteral("甲厂"));
        d->Edit2->setText(QStringLiteral("张三"));
        d->Edit4->setFocus();
        // Typing the code key by key lets the dialog fill name, unit and price once the code
        // matches a single goods row.
        QTest::keyClicks(d->Edit4, code);
        // selectAll first, so the typed keys replace the default 0 instead of adding to it.
        d->Edit7->selectAll();
        QTest::keyClicks(d->Edit7, price);
        d->Edit8->selectAll();
        QTest::keyClicks(d->Edit8, quantity);
    }
    static void save(TFtjcg1* d) { QTest::mouseClick(d->BitBtn1, Qt::LeftButton); }
    QString line(int id)
    {
        // Reads one cgfx row by id as its columns joined with '|', in this order: audit mark,
        // date, vendor, handler, code, name, unit, price, quantity, amount, remark.
        return rowOf(QStringLiteral("cgfx"), {"shbj", "rq", "ghs", "jsr", "txm", "ppgg", "dw", "jg", "sl", "je", "bz"},
                     QStringLiteral("id"), QString::number(id));
    }
};

}

// Two lines on one opening. The first line, 10 at the stored price 2, gives amount 20.00 and stock
// 10|2|20. The second line, 10 at 3 (30), brings the stock to 20 units worth 50, so the
// moving-average cost is 50 / 20 = 2.5. Both lines are stored audited.
TEST_F(PurchaseDialog, AddingSavesAuditedLinesAtMovingAverageCost)
{
    nextDialog<TFtjcg1>([this](TFtjcg1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增采购入库"));
        EXPECT_EQ(d->ST1->text(), QStringLiteral("新增"));
        EXPECT_EQ(d->focusWidget(), d->Edit1);
        // The default date is the fixture's clock date.
        EXPECT_EQ(d->DateTimePicker1->date(), QDate(2026, 3, 15));
        EXPECT_EQ((QStringList{d->Edit7->text(), d->Edit8->text(), d->Edit9->text()}), (QStringList{"0", "0", "0"}));
        d->DateTimePicker1->setDate(QDate(2026, 3, 14));
        // An empty price keeps the price the code filled in.
        type(d, QStringLiteral("01"), QString(), QStringLiteral("10"));   // the goods' purchase price 2
        EXPECT_EQ(d->Edit5->text(), QStringLiteral("可乐"));
        EXPECT_EQ(d->Edit6->text(), QStringLiteral("瓶"));
        // Amount is price times quantity shown with two decimals: 2 × 10 = 20.00.
        EXPECT_EQ(d->Edit9->text(), QStringLiteral("20.00"));
        d->Edit10->setFocus();
        d->Edit10->setText(QStringLiteral("首批"));
        QTest::keyClick(d->Edit10, Qt::Key_Return);   // Enter in the remark saves
        // The stock is updated at once on Enter, while the dialog stays open.
        EXPECT_EQ(stockOf(QStringLiteral("01")), QStringLiteral("10|2|20"));
        // The next line keeps date, vendor and handler.
        EXPECT_TRUE(d->isVisible());
        // After a save the focus returns to the code field for the next line.
        EXPECT_EQ(d->focusWidget(), d->Edit4);
        EXPECT_EQ((QStringList{d->Edit1->text(), d->Edit2->text(), d->Edit4->text(), d->Edit5->text(), d->Edit6->text(),
                               d->Edit7->text(), d->Edit8->text(), d->Edit9->text(), d->Edit10->text()}),
                  (QStringList{"甲厂", "张三", "", "", "", "0", "0", "0", ""}));
        QTest::keyClicks(d->Edit4, QStringLiteral("01"));
        d->Edit7->setText(QStringLiteral("3"));
        d->Edit8->setText(QStringLiteral("10"));
        save(d);
        d->close();
    });
    // Opens the dialog; the handler registered above runs while it is shown, and control comes
    // back here after d->close().
    click(list->SB44);
    // The date chosen in the dialog is stored, not today's date.
    EXPECT_EQ(line(1), QStringLiteral("已审核|2026-03-14|甲厂|张三|01|可乐|瓶|2.0|10.0|20.0|首批"));
    EXPECT_EQ(line(2), QStringLiteral("已审核|2026-03-14|甲厂|张三|01|可乐|瓶|3.0|10.0|30.0|"));
    EXPECT_EQ(stockOf(QStringLiteral("01")), QStringLiteral("20|2.5|50"));
    // The list shows the new lines (whatever their date) and their totals.
    EXPECT_EQ(column(DM1->AQcgfx1, QStringLiteral("je")), (QStringList{"20", "30"}));
    // Panel 2 totals the quantity (10 + 10) and panel 4 the amount (20 + 30).
    EXPECT_EQ(panel(2), QStringLiteral("20"));
    EXPECT_EQ(panel(4), QStringLiteral("50"));
    EXPECT_TRUE(user.messages.empty());
}

// Saving stops at the first failing field in screen order, shows its hint and puts the focus
// there. Each save here fills one more field, so four hints arrive in the order vendor, handler,
// goods, quantity, and nothing is stored.
TEST_F(PurchaseDialog, ChecksInScreenOrderWithTheFocusOnTheField)
{
    nextDialog<TFtjcg1>([this](TFtjcg1* d) {
        QWidget* focus[4] = {};
        save(d);
        focus[0] = d->focusWidget();
        // Surrounding spaces still pass the vendor check.
        d->Edit1->setText(QStringLiteral("  甲厂 "));
        save(d);
        focus[1] = d->focusWidget();
        d->Edit2->setText(QStringLiteral("张三"));
        save(d);
        focus[2] = d->focusWidget();
        d->Edit4->setText(QStringLiteral("01"));
        d->Edit8->setFocus();
        d->Edit8->selectAll();
        // Typing only '-' over the selected 0 leaves a lone minus.
        QTest::keyClick(d->Edit8, u'-');
        save(d);   // a lone minus counts as 0
        focus[3] = d->focusWidget();
        // The check rewrites the lone minus as 0.
        EXPECT_EQ(d->Edit8->text(), QStringLiteral("0"));
        EXPECT_EQ((std::vector<QWidget*>(focus, focus + 4)), (std::vector<QWidget*>{d->Edit1, d->Edit2, d->Edit4, d->Edit8}));
        d->close();
    });
    click(list->SB44);
    expectMessages({{QStringLiteral("厂商不可为空！"), Hint, ui::Icon::Information},
                    {QStringLiteral("经办人不可为空！"), Hint, ui::Icon::Information},
                    {QStringLiteral("商品不可为空！"), Hint, ui::Icon::Information},
                    {QStringLiteral("数量不可为0！"), Hint, ui::Icon::Information}});
    EXPECT_EQ(count(QStringLiteral("cgfx")), 0);
}

// A return of 5 units at 1.235. The dialog shows -6.175 as -6.18, but the stored line has price
// 1.24 and amount 1.24 × -5 = -6.2. The stock goes from 20|2.5|50 to 15 units worth 50 - 6.2 =
// 43.8, at cost 43.8 / 15 = 2.92.
TEST_F(PurchaseDialog, AReturnLowersTheStockAndLongDecimalsAreRounded)
{
    // Starting stock: 20 units at 2.5, worth 50.
    exec(QStringLiteral("update sp set kcsl=20, kcjg=2.5, kcje=50"));
    nextDialog<TFtjcg1>([](TFtjcg1* d) {
        type(d, QStringLiteral("01"), QStringLiteral("1.235"), QStringLiteral("-5"));
        EXPECT_EQ(d->Edit9->text(), QStringLiteral("-6.18"));   // -6.175 taken to two decimals
        save(d);
        d->close();
    });
    click(list->SB44);
    EXPECT_EQ(line(1), QStringLiteral("已审核|2026-03-15|甲厂|张三|01|可乐|瓶|1.24|-5.0|-6.2|"));
    EXPECT_EQ(stockOf(QStringLiteral("01")), QStringLiteral("15|2.92|43.8"));
}

// Code 01 now exists in two units, so typing it matches two goods rows and fills nothing, leaving
// price 0. Code 0'2, quote included, still finds its single row.
TEST_F(PurchaseDialog, ACodeUnderTwoUnitsFillsNothing)
{
    addGoods(QStringLiteral("01"), QStringLiteral("可乐"), QStringLiteral("箱"), "48");
    addGoods(QStringLiteral("0'2"), QStringLiteral("雪碧"), QStringLiteral("瓶"), "1.5");
    nextDialog<TFtjcg1>([](TFtjcg1* d) {
        d->Edit4->setFocus();
        QTest::keyClicks(d->Edit4, QStringLiteral("0'2"));
        EXPECT_EQ(d->Edit5->text(), QStringLiteral("雪碧"));
        EXPECT_EQ(d->Edit7->text(), QStringLiteral("1.5"));
        d->Edit4->clear();
        QTest::keyClicks(d->Edit4, QStringLiteral("01"));
        EXPECT_EQ((QStringList{d->Edit5->text(), d->Edit6->text(), d->Edit7->text()}), (QStringList{"", "", "0"}));
        d->close();
    });
    click(list->SB44);
    EXPECT_TRUE(user.messages.empty());
}

// An unaudited line opened from the grid comes up for modifying with its values. Saving it with
// goods 02 and quantity 4 stores it audited as 4 at 1.5 = 6 and stocks 02 with 4|1.5|6. The dialog
// then closes itself, so the handler never calls close.
TEST_F(PurchaseDialog, ModifyingAReversedLineAppliesItAgainAndCloses)
{
    addGoods(QStringLiteral("02"), QStringLiteral("雪碧"), QStringLiteral("瓶"), "1.5");
    addPurchase(QStringLiteral("2026-03-15"), QStringLiteral("01"), QStringLiteral("可乐"), QStringLiteral("瓶"), "10", "2", "20",
                QStringLiteral("甲厂"), QStringLiteral("张三"), QStringLiteral("未审核"));
    // Reopening the list's query picks up the line inserted behind it.
    DM1->AQcgfx1->Close();
    DM1->AQcgfx1->Open();
    nextDialog<TFtjcg1>([](TFtjcg1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("修改采购入库"));
        EXPECT_EQ(d->focusWidget(), d->Edit4);
        EXPECT_EQ((QStringList{d->Edit1->text(), d->Edit4->text(), d->Edit5->text(), d->Edit6->text(), d->Edit7->text(),
                               d->Edit8->text(), d->Edit9->text()}),
                  (QStringList{"甲厂", "01", "可乐", "瓶", "2", "10", "20"}));
        d->Edit4->clear();
        QTest::keyClicks(d->Edit4, QStringLiteral("02"));
        d->Edit8->setText(QStringLiteral("4"));
        save(d);
    });
    // The grid's double-click opens the dialog on the current line.
    list->DBGrid1->DblClick();
    EXPECT_EQ(line(1), QStringLiteral("已审核|2026-03-15|甲厂|张三|02|雪碧|瓶|1.5|4.0|6.0|"));
    EXPECT_EQ(stockOf(QStringLiteral("02")), QStringLiteral("4|1.5|6"));
    EXPECT_EQ(panel(2), QStringLiteral("4"));
    // The last modal window shown was the dialog itself.
    EXPECT_EQ(user.modalClasses.back(), QStringLiteral("TFtjcg1"));
}

// With the goods table renamed away, the stock update fails. One error message appears, no cgfx
// line remains, and the dialog keeps the typed values for another try.
TEST_F(PurchaseDialog, AFailedStockUpdateLeavesNoLine)
{
    nextDialog<TFtjcg1>([this](TFtjcg1* d) {
        type(d, QStringLiteral("01"), QStringLiteral("2"), QStringLiteral("3"));
        // The save's stock update cannot find sp now; it is renamed back before any check.
        exec(QStringLiteral("alter table sp rename to sp_gone"));
        save(d);
        exec(QStringLiteral("alter table sp_gone rename to sp"));
        EXPECT_EQ(d->Edit8->text(), QStringLiteral("3"));   // still there to try again
        d->close();
    });
    click(list->SB44);
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.last().caption, QStringLiteral("错误"));
    // The line insert and the stock update go together: no line is stored without its stock
    // change.
    EXPECT_EQ(count(QStringLiteral("cgfx")), 0);
    // The list's query holds no row either.
    EXPECT_EQ(DM1->AQcgfx1->RecordCount(), 0);
}
// Enter opens a field's picker when the field is empty and otherwise moves the focus on, skipping
// name, unit and amount. The quantity field accepts at most one minus and one point.
TEST_F(PurchaseDialog, EnterOpensThePickerOfAnEmptyFieldAndMovesOnOtherwise)
{
    nextDialog<TFtjcg1>([this](TFtjcg1* d) {
        // Closes, without a choice, the vendor picker that the next Enter opens.
        nextDialog<QDialog>([](QDialog* picker) { picker->close(); });
        QTest::keyClick(d->Edit1, Qt::Key_Return);   // empty vendor: its picker
        d->Edit1->setText(QStringLiteral("甲厂"));
        d->Edit1->setFocus();
        QTest::keyClick(d->Edit1, Qt::Key_Return);
        EXPECT_EQ(d->focusWidget(), d->Edit2);
        d->Edit2->setText(QStringLiteral("张三"));
        QTest::keyClick(d->Edit2, Qt::Key_Return);
        EXPECT_EQ(d->focusWidget(), d->Edit4);
        QTest::keyClicks(d->Edit4, QStringLiteral("01"));
        QTest::keyClick(d->Edit4, Qt::Key_Return);   // a name: on to the price
        EXPECT_EQ(d->focusWidget(), d->Edit7);
        QTest::keyClick(d->Edit7, Qt::Key_Return);
        EXPECT_EQ(d->focusWidget(), d->Edit8);
        d->Edit8->selectAll();
        // The second '-' and the second '.' are refused, leaving -1.5.
        QTest::keyClicks(d->Edit8, QStringLiteral("-1-.5."));   // one minus, one point
        EXPECT_EQ(d->Edit8->text(), QStringLiteral("-1.5"));
        QTest::keyClick(d->Edit8, Qt::Key_Return);
        EXPECT_EQ(d->focusWidget(), d->Edit10);
        QTest::keyClick(d->Edit10, Qt::Key_Escape);   // closes
        EXPECT_FALSE(d->isVisible());
    });
    click(list->SB44);
    // Only the vendor picker opened, because every later Enter met a filled field.
    EXPECT_EQ(user.modalClasses, (std::vector<QString>{"TFtjcg1", "TFghs2"}));
}

// Each picker's choose button writes its choice into the dialog: first vendor, then handler, then
// goods with code, name, unit and purchase price.
TEST_F(PurchaseDialog, ThePickersFillVendorHandlerAndGoods)
{
    exec(QStringLiteral("insert into ghs (mc) values ('甲厂')"));
    exec(QStringLiteral("insert into yg (xm) values ('张三')"));
    addGoods(QStringLiteral("01"), QStringLiteral("可乐"), QStringLiteral("箱"), "48");
    // A picker step that clicks the choose button. modalSteps are taken in order, one per modal
    // window opened.
    const auto choose = [](QDialog* d) {
        auto* picker = static_cast<TPicker*>(d);
        QTest::mouseClick(picker->xuan, Qt::LeftButton);
        return 0;
    };
    nextDialog<TFtjcg1>([&](TFtjcg1* d) {
        // Each step is queued just before the action that opens its picker.
        user.modalSteps.push_back(choose);
        QTest::mouseDClick(d->Edit1, Qt::LeftButton);
        user.modalSteps.push_back(choose);
        d->SpeedButton2->click();
        user.modalSteps.push_back([d](QDialog* p) {
            auto* goods = static_cast<TFsp2*>(p);
            EXPECT_EQ(d->sao->text(), QStringLiteral("xuan"));
            // The goods picker shows purchase prices and hides the stock cost.
            EXPECT_TRUE(goods->DBGrid1->Columns(TFsp2::PurchasePriceColumn).Visible);
            EXPECT_FALSE(goods->DBGrid1->Columns(TFsp2::StockCostColumn).Visible);
            // The last goods row is the 箱 row added in this test, after SetUp's 瓶 row.
            DM1->AQsp1->Last();   // 可乐 箱
            QTest::mouseClick(goods->xuan, Qt::LeftButton);
            return 0;
        });
        d->SpeedButton3->click();
        // sao reads xuan only while the goods picker is open.
        EXPECT_EQ(d->sao->text(), QStringLiteral("sao"));
        EXPECT_EQ((QStringList{d->Edit1->text(), d->Edit2->text(), d->Edit4->text(), d->Edit5->text(), d->Edit6->text(),
                               d->Edit7->text()}),
                  (QStringList{"甲厂", "张三", "01", "可乐", "箱", "48"}));
        d->close();
    });
    click(list->SB44);
    EXPECT_EQ(user.modalClasses, (std::vector<QString>{"TFtjcg1", "TFghs2", "TFyg2", "TFsp2"}));
}
