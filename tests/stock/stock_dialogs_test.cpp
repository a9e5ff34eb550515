/*
 * Tests the unit conversion (TFxgkcfx2) and replenishment (TFxgkcfx3) dialogs that open from the
 * stock list's SB66 and SB44 buttons. Each test first queues scripted steps with user.inDialog or
 * user.modalSteps, then clicks the button, because the dialog is modal and the queued step is what
 * acts inside it. Nested pickers (TFsp2 goods, TFghs2 vendors) are scripted the same way from
 * inside the outer step. After the dialog closes, the tests read the goods rows as quantity / cost
 * / value, the stored purchase lines, and the list's names and totals.
 */
#include "StockFixture.h"
#include "platform/types/Clock.h"
#include "masterdata/StockGoodsPicker.h"
#include "masterdata/VendorPicker.h"
#include "stock/PurchaseList.h"
#include "stock/Replenish.h"
#include "stock/UnitConversion.h"

namespace {

// Three goods rows: code 69 as a carton (5 at 24, value 120) and as a bottle (6 at 2.5, value 15),
// and code 70 as a bottle with no stock figures.
class UnitConversionTest : public StockFixture {
protected:
    void SetUp() override
    {
        StockFixture::SetUp();
        addGoods({.code = QStringLiteral("69"), .name = QStringLiteral("可乐"), .unit = QStringLiteral("箱"),
                  .stock = QStringLiteral("5"), .cost = QStringLiteral("24"), .value = QStringLiteral("120")});
        addGoods({.code = QStringLiteral("69"), .name = QStringLiteral("可乐"), .unit = QStringLiteral("瓶"),
                  .stock = QStringLiteral("6"), .cost = QStringLiteral("2.5"), .value = QStringLiteral("15")});
        addGoods({.code = QStringLiteral("70"), .name = QStringLiteral("雪碧"), .unit = QStringLiteral("瓶")});
        openList();   // on the carton row
    }
    // Opens the conversion and types the target code, factor and quantity, then acts.
    void convert(const QString& code, const QString& factor, const QString& quantity, std::function<void(TFxgkcfx2*)> then = {})
    {
        // The step is queued before the SB66 click that opens the dialog.
        user.inDialog<TFxgkcfx2>([=](TFxgkcfx2* d) {
            EXPECT_EQ(d->focusWidget(), d->Edit5);
            QTest::keyClicks(d->Edit5, code);
            // Selecting first makes the typed text replace the field's default, such as the "0"
            // that Edit8 starts with.
            d->Edit8->selectAll();
            QTest::keyClicks(d->Edit8, factor);
            d->Edit9->selectAll();
            QTest::keyClicks(d->Edit9, quantity);
            // Focus ends on the quantity, so the default Return acts from the last field as a user
            // would.
            d->Edit9->setFocus();
            if (then)
                then(d);
            else
                QTest::keyClick(d->Edit9, Qt::Key_Return);
        });
        QTest::mouseClick(list->SB66, Qt::LeftButton);
    }
};

TEST_F(UnitConversionTest, OpensOnTheCurrentRowAndMovesTheStockBetweenUnits)
{
    std::function<void(TFxgkcfx2*)> check = [](TFxgkcfx2* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("同一商品不同单位换算"));
        EXPECT_EQ(QStringList({d->Edit1->text(), d->Edit2->text(), d->Edit3->text(), d->Edit4->text()}),
                  QStringList({"69", "可乐", "箱", "5"}));
        EXPECT_EQ(d->Edit10->text(), QStringLiteral("24.00"));
        QTest::keyClick(d->Edit9, Qt::Key_Return);
    };
    // Two cartons at factor 12: the carton drops 5 − 2 = 3 and its value by 2 × 24 to 72. 雪碧 gains
    // 2 × 12 = 24 bottles and, having no cost, keeps value 0; the list then shows only the target
    // row.
    convert(QStringLiteral("70"), QStringLiteral("12"), QStringLiteral("2"), check);
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(u'|').toStdString();
    EXPECT_EQ(stockOf(QStringLiteral("可乐"), QStringLiteral("箱")), QStringLiteral("3 / 24 / 72"));
    EXPECT_EQ(stockOf(QStringLiteral("雪碧"), QStringLiteral("瓶")), QStringLiteral("24 / 0 / 0"));
    EXPECT_EQ(shownNames(), QStringList({"雪碧"}));
    EXPECT_EQ(totals(), QStringList({"24", "0"}));
}

// No 71 罐 row exists, so one is made with category 未知. Six cartons leave the source at 5 − 6 = −1
// (value −24), and the new row gets 6 × 24 = 144 at cost 0.
TEST_F(UnitConversionTest, AMissingTargetRowIsMadeWithoutCostAndTheSourceMayGoNegative)
{
    user.inDialog<TFxgkcfx2>([](TFxgkcfx2* d) {
        // Filled as the goods picker fills the target.
        d->sao->setText(QStringLiteral("xuan"));
        d->Edit5->setText(QStringLiteral("71"));
        d->Edit6->setText(QStringLiteral("可乐"));
        d->Edit7->setText(QStringLiteral("罐"));
        d->Edit8->setText(QStringLiteral("24"));
        d->Edit9->setText(QStringLiteral("6"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    QTest::mouseClick(list->SB66, Qt::LeftButton);
    EXPECT_EQ(stockOf(QStringLiteral("可乐"), QStringLiteral("箱")), QStringLiteral("-1 / 24 / -24"));
    EXPECT_EQ(stockOf(QStringLiteral("可乐"), QStringLiteral("罐")), QStringLiteral("144 / 0 / 0"));
    EXPECT_EQ(scalar(QStringLiteral("select lb || '|' || txm from sp where dw='罐'")), QStringLiteral("未知|71"));
}

TEST_F(UnitConversionTest, EnterOnAnUnknownTargetOpensTheGoodsPickerWhoseRowIsTaken)
{
    user.inDialog<TFxgkcfx2>([this](TFxgkcfx2* d) {
        // Queued inside the conversion step so that it answers the picker opened by Return on
        // Edit5.
        user.inDialog<TFsp2>([](TFsp2* picker) {
            EXPECT_EQ(picker->xzbj->text(), QStringLiteral("xgkc2"));
            // With this caller the picker hides the stock cost and description columns and keeps
            // the remark column.
            EXPECT_TRUE(picker->DBGrid1->isColumnHidden(TFsp2::StockCostColumn));
            EXPECT_TRUE(picker->DBGrid1->isColumnHidden(TFsp2::DescriptionColumn));
            EXPECT_FALSE(picker->DBGrid1->isColumnHidden(TFsp2::RemarkColumn));
            DM1->AQsp1->MoveTo(1);   // the bottle row of a code that two rows share
            QTest::keyClick(picker->DBGrid1, Qt::Key_Return);
        });
        QTest::keyClick(d->Edit5, Qt::Key_Return);
        EXPECT_EQ(QStringList({d->Edit5->text(), d->Edit6->text(), d->Edit7->text()}), QStringList({"69", "可乐", "瓶"}));
        // After the picker the mode field reads "sao", while the direct fill in the previous test
        // sets "xuan".
        EXPECT_EQ(d->sao->text(), QStringLiteral("sao"));
        d->Edit8->setText(QStringLiteral("12"));
        d->Edit9->setText(QStringLiteral("1"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    QTest::mouseClick(list->SB66, Qt::LeftButton);
    EXPECT_EQ(user.modalClasses, std::vector<QString>({"TFxgkcfx2", "TFsp2"}));
    // The bottle row keeps its cost: 6 + 1 × 12 = 18 bottles at 2.5 give value 45, and the carton
    // drops to 4 with value 96.
    EXPECT_EQ(stockOf(QStringLiteral("可乐"), QStringLiteral("瓶")), QStringLiteral("18 / 2.5 / 45"));
    EXPECT_EQ(stockOf(QStringLiteral("可乐"), QStringLiteral("箱")), QStringLiteral("4 / 24 / 96"));
}

TEST_F(UnitConversionTest, ADoubleClickOnTheTargetCodeOpensTheGoodsPicker)
{
    user.inDialog<TFxgkcfx2>([this](TFxgkcfx2* d) {
        user.inDialog<TFsp2>([](TFsp2* picker) {
            DM1->AQsp1->MoveTo(1);
            QTest::keyClick(picker->DBGrid1, Qt::Key_Return);
        });
        QTest::mouseDClick(d->Edit5, Qt::LeftButton);
        EXPECT_EQ(QStringList({d->Edit5->text(), d->Edit6->text(), d->Edit7->text()}), QStringList({"69", "可乐", "瓶"}));
    });
    QTest::mouseClick(list->SB66, Qt::LeftButton);
    EXPECT_EQ(user.modalClasses, std::vector<QString>({"TFxgkcfx2", "TFsp2"}));
}

TEST_F(UnitConversionTest, RefusalsSaveNothing)
{
    struct Case {
        const char* code;
        const char* factor;
        const char* quantity;
        const char* message;
    };
    const Case cases[] = {
        {"99", "12", "1", "换算商品不可为空！"},
        {"69", "12", "1", "换算商品不可为空！"},   // two rows have the code
        {"70", "0", "1", "换算基数不可为0！"},
        {"70", "12", "0", "换算数量不可为0！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        user.messages.clear();
        convert(QString::fromUtf8(c.code), QString::fromUtf8(c.factor), QString::fromUtf8(c.quantity),
                [](TFxgkcfx2* d) { QTest::mouseClick(d->BitBtn1, Qt::LeftButton); });
        expectOnly(QString::fromUtf8(c.message), QStringLiteral("提示"), ui::Icon::Information);
    }
    // The same unit as the source.
    user.messages.clear();
    user.inDialog<TFxgkcfx2>([](TFxgkcfx2* d) {
        d->sao->setText(QStringLiteral("xuan"));
        d->Edit6->setText(QStringLiteral("可乐"));
        // The leading space does not stop the units from matching as the same. Focus then returns
        // to the source unit field, and the row count of 3 shows that no target row was made.
        d->Edit7->setText(QStringLiteral(" 箱"));
        d->Edit8->setText(QStringLiteral("1"));
        d->Edit9->setText(QStringLiteral("1"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(d->focusWidget(), d->Edit3);
    });
    QTest::mouseClick(list->SB66, Qt::LeftButton);
    expectOnly(QStringLiteral("计量单位相同，不可转换！"), QStringLiteral("提示"), ui::Icon::Information);
    EXPECT_EQ(stockOf(QStringLiteral("可乐"), QStringLiteral("箱")), QStringLiteral("5 / 24 / 120"));
    EXPECT_EQ(count(QStringLiteral("sp")), 3);
}

TEST_F(UnitConversionTest, AnEmptiedFactorShowsZeroAndTheTotalFollows)
{
    user.inDialog<TFxgkcfx2>([](TFxgkcfx2* d) {
        // Edit8 starts as "0" and keystrokes append to it. The total in Edit10 is factor ×
        // quantity, 2.5 × 3 = 7.50.
        QTest::keyClicks(d->Edit8, QStringLiteral("2.5"));   // after the "0"
        EXPECT_EQ(d->Edit8->text(), QStringLiteral("02.5"));
        d->Edit9->setText(QStringLiteral("3"));
        EXPECT_EQ(d->Edit10->text(), QStringLiteral("7.50"));
        d->Edit8->selectAll();
        QTest::keyClick(d->Edit8, Qt::Key_Backspace);
        EXPECT_EQ(d->Edit8->text(), QStringLiteral("0"));
        EXPECT_EQ(d->Edit10->text(), QStringLiteral("0.00"));
        // Escape closes without saving, so the carton row keeps 5 / 24 / 120 and no message
        // appears.
        QTest::keyClick(d->Edit8, Qt::Key_Escape);
    });
    QTest::mouseClick(list->SB66, Qt::LeftButton);
    EXPECT_TRUE(user.messages.empty());
    EXPECT_EQ(stockOf(QStringLiteral("可乐"), QStringLiteral("箱")), QStringLiteral("5 / 24 / 120"));
}

TEST_F(UnitConversionTest, NeedsARowToConvert)
{
    exec(QStringLiteral("delete from sp"));
    // Clicking the tree re-queries the list, so its data set really is empty before SB66 is
    // pressed.
    list->TreeView1->setCurrentItem(list->TreeView1->topLevelItem(0));
    list->TreeView1Click();
    QTest::mouseClick(list->SB66, Qt::LeftButton);
    expectOnly(QStringLiteral("没有数据可换算，请先查询！"), QStringLiteral("警告"), ui::Icon::Warning);
    // The refusal comes before any dialog opens.
    EXPECT_TRUE(user.modalClasses.empty());
}

class ReplenishTest : public StockFixture {
protected:
    void SetUp() override
    {
        StockFixture::SetUp();
        // A fixed clock makes the stored line date 2026-03-05. TearDown clears it so later tests
        // run on the real clock.
        Clock::set(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
        addGoods({.code = QStringLiteral("11"), .name = QStringLiteral("牛奶"), .stock = QStringLiteral("10"),
                  .cost = QStringLiteral("2"), .value = QStringLiteral("20"), .purchasePrice = QStringLiteral("3")});
        addGoods({.code = QStringLiteral("12"), .name = QStringLiteral("面包"), .stock = QStringLiteral("2"),
                  .cost = QStringLiteral("1.5"), .value = QStringLiteral("3")});
        openList();
    }
    void TearDown() override
    {
        Clock::set({});
        StockFixture::TearDown();
    }
    // Opens the replenishment, fills vendor, code and quantity, then acts. The replenishment
    // comes first: steps scripted before act in the dialogs it opens.
    void replenish(const QString& vendor, const QString& code, const QString& quantity, std::function<void(TFxgkcfx3*)> then = {})
    {
        user.modalSteps.push_front(ScriptedInteraction::step<TFxgkcfx3>([=](TFxgkcfx3* d) {
            // The dialog opens with focus on the vendor field.
            EXPECT_EQ(d->focusWidget(), d->ghs);
            d->ghs->setText(vendor);   // as the vendor picker fills it
            d->txm->setFocus();
            QTest::keyClicks(d->txm, code);
            // Return on a known code fills name, unit and purchase price and moves focus to the
            // quantity field.
            QTest::keyClick(d->txm, Qt::Key_Return);
            d->cgsl->selectAll();
            QTest::keyClicks(d->cgsl, quantity);
            d->cgsl->setFocus();
            if (then)
                then(d);
            else
                QTest::keyClick(d->cgsl, Qt::Key_Return);
        }));
        QTest::mouseClick(list->SB44, Qt::LeftButton);
    }
};

TEST_F(ReplenishTest, AppendsAnAuditedPurchaseAndAveragesTheStock)
{
    // With prices hidden, the value total in the list is left blank.
    LoggedIn::showsStockPrices = false;
    replenish(QStringLiteral("城东批发"), QStringLiteral("11"), QStringLiteral("10"), [](TFxgkcfx3* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("补货"));
        EXPECT_EQ(d->ppgg->text(), QStringLiteral("牛奶"));
        EXPECT_EQ(d->dw->text(), QStringLiteral("个"));
        EXPECT_EQ(d->cgje->text(), QStringLiteral("30.00"));
        EXPECT_EQ(d->focusWidget(), d->cgsl);
        QTest::keyClick(d->cgsl, Qt::Key_Return);
    });
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(u'|').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select shbj||'|'||rq||'|'||ghs||'|'||jsr||'|'||txm||'|'||ppgg||'|'||dw||'|'||jg||'|'||sl||'|'||je||'|'||bz from cgfx")),
              QStringLiteral("已审核|2026-03-05|城东批发|张三|11|牛奶|个|3.0|10.0|30.0|补货"));
    // Ten bought at 3 add 30: 10 + 10 = 20 units worth 20 + 30 = 50, so the cost averages to 50 /
    // 20 = 2.5.
    EXPECT_EQ(stockOf(QStringLiteral("牛奶")), QStringLiteral("20 / 2.5 / 50"));
    EXPECT_EQ(shownNames(), QStringList({"牛奶"}));
    EXPECT_EQ(totals(), QStringList({"20", ""}));
}

TEST_F(ReplenishTest, AGoodsItemWithoutPurchasePriceKeepsItsValue)
{
    replenish(QStringLiteral("城东批发"), QStringLiteral("12"), QStringLiteral("2"));
    // With no purchase price the line amount is 0, so the value stays 3 and the cost becomes 3 / 4
    // = 0.75.
    EXPECT_EQ(stockOf(QStringLiteral("面包")), QStringLiteral("4 / 0.75 / 3"));
    EXPECT_EQ(totals(), QStringList({"4", "3"}));
    EXPECT_EQ(scalar(QStringLiteral("select je from cgfx")), QStringLiteral("0"));
}

TEST_F(ReplenishTest, RefusalsInScreenOrderSaveNothing)
{
    struct Case {
        const char* vendor;
        const char* code;
        const char* quantity;
        const char* message;
        bool unknownCode = false;   // Enter on it opens the goods picker, closed without a choice
    };
    const Case cases[] = {
        {" ", "11", "1", "厂商不可为空！"},
        {"城东批发", "99", "1", "商品不可为空！", true},
        {"城东批发", "11", "0", "补货数量不可为0！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        user.messages.clear();
        // The picker's closing step is queued before replenish pushes its own step in front of it.
        if (c.unknownCode)
            user.closes(QStringLiteral("TFsp2"));
        replenish(QString::fromUtf8(c.vendor), QString::fromUtf8(c.code), QString::fromUtf8(c.quantity),
                  [](TFxgkcfx3* d) { QTest::mouseClick(d->BitBtn1, Qt::LeftButton); });
        expectOnly(QString::fromUtf8(c.message), QStringLiteral("提示"), ui::Icon::Information);
    }
    EXPECT_EQ(count(QStringLiteral("cgfx")), 0);
    EXPECT_EQ(stockOf(QStringLiteral("牛奶")), QStringLiteral("10 / 2 / 20"));
}

TEST_F(ReplenishTest, TheQuantityTakesNoSignAndTwoDecimals)
{
    replenish(QStringLiteral("城东批发"), QStringLiteral("11"), QStringLiteral("-1.005"));
    // The sign is dropped and 1.005 is kept as 1.01, so the amount is 1.01 × 3 = 3.03.
    EXPECT_EQ(scalar(QStringLiteral("select sl||'|'||je from cgfx")), QStringLiteral("1.01|3.03"));
}

TEST_F(ReplenishTest, EnterOnAnEmptyVendorOpensTheVendorPickerWhichFillsIt)
{
    exec(QStringLiteral("insert into ghs(mc) values('城东批发')"));
    user.inDialog<TFxgkcfx3>([this](TFxgkcfx3* d) {
        // Queued first, so it answers the vendor picker opened by the second Return below.
        user.inDialog<TFghs2>([](TFghs2* picker) { QTest::keyClick(picker->DBGrid1, Qt::Key_Return); });
        d->DateTimePicker1->setFocus();
        // Return on the date field moves focus to the vendor. Return on the empty vendor opens the
        // picker, and Return on the filled vendor moves on to the code.
        QTest::keyClick(d->DateTimePicker1, Qt::Key_Return);
        EXPECT_EQ(d->focusWidget(), d->ghs);
        QTest::keyClick(d->ghs, Qt::Key_Return);
        EXPECT_EQ(d->ghs->text(), QStringLiteral("城东批发"));
        QTest::keyClick(d->ghs, Qt::Key_Return);
        EXPECT_EQ(d->focusWidget(), d->txm);
    });
    QTest::mouseClick(list->SB44, Qt::LeftButton);
    EXPECT_EQ(user.modalClasses, std::vector<QString>({"TFxgkcfx3", "TFghs2"}));
}

TEST_F(ReplenishTest, ADoubleClickOnTheVendorOrTheCodeOpensItsPicker)
{
    exec(QStringLiteral("insert into ghs(mc) values('城东批发')"));
    user.inDialog<TFxgkcfx3>([this](TFxgkcfx3* d) {
        user.inDialog<TFghs2>([](TFghs2* picker) { QTest::keyClick(picker->DBGrid1, Qt::Key_Return); });
        QTest::mouseDClick(d->ghs, Qt::LeftButton);
        EXPECT_EQ(d->ghs->text(), QStringLiteral("城东批发"));
        user.inDialog<TFsp2>([](TFsp2* picker) {
            DM1->AQsp1->MoveTo(0);
            QTest::keyClick(picker->DBGrid1, Qt::Key_Return);
        });
        QTest::mouseDClick(d->txm, Qt::LeftButton);
        EXPECT_EQ(QStringList({d->txm->text(), d->ppgg->text()}), QStringList({"11", "牛奶"}));
    });
    QTest::mouseClick(list->SB44, Qt::LeftButton);
    EXPECT_EQ(user.modalClasses, std::vector<QString>({"TFxgkcfx3", "TFghs2", "TFsp2"}));
}

TEST_F(ReplenishTest, TheGoodsPickerFillsTheGoodsAndItsPurchasePrice)
{
    user.inDialog<TFxgkcfx3>([this](TFxgkcfx3* d) {
        user.inDialog<TFsp2>([](TFsp2* picker) {
            // The replenishment sets xzbj to xgkc3, where the conversion sets xgkc2. With this
            // caller both the purchase price and the stock cost columns are hidden.
            EXPECT_EQ(picker->xzbj->text(), QStringLiteral("xgkc3"));
            EXPECT_TRUE(picker->DBGrid1->isColumnHidden(TFsp2::PurchasePriceColumn));
            EXPECT_TRUE(picker->DBGrid1->isColumnHidden(TFsp2::StockCostColumn));
            DM1->AQsp1->MoveTo(0);
            QTest::keyClick(picker->DBGrid1, Qt::Key_Return);
        });
        d->ghs->setText(QStringLiteral("城东批发"));
        // SpeedButton3 opens the goods picker without typing a code.
        QTest::mouseClick(d->SpeedButton3, Qt::LeftButton);
        EXPECT_EQ(QStringList({d->txm->text(), d->ppgg->text(), d->dw->text(), d->cgjg->text()}),
                  QStringList({"11", "牛奶", "个", "3"}));
        d->cgsl->setText(QStringLiteral("2"));
        EXPECT_EQ(d->cgje->text(), QStringLiteral("6.00"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    QTest::mouseClick(list->SB44, Qt::LeftButton);
    // Two at 3 add 6: 12 units worth 26, and 26 / 12 rounds to a cost of 2.17.
    EXPECT_EQ(stockOf(QStringLiteral("牛奶")), QStringLiteral("12 / 2.17 / 26"));
}

}

// Part of a unit: the stock value moves by the amount the purchase line stores, rounded as it
// is there, so that taking the line back leaves the value the stock had.
TEST_F(ReplenishTest, TheStockValueMovesByTheAmountTheLineStores)
{
    addGoods({.code = QStringLiteral("13"), .name = QStringLiteral("啤酒"), .unit = QStringLiteral("瓶"),
              .purchasePrice = QStringLiteral("0.85")});
    addGoods({.code = QStringLiteral("14"), .name = QStringLiteral("白酒"), .unit = QStringLiteral("瓶"), .stock = QStringLiteral("-3"),
              .cost = QStringLiteral("3"), .value = QStringLiteral("-9"), .purchasePrice = QStringLiteral("3.33")});
    // 12.08 × 0.85 = 10.268 is stored as 10.27, and the empty 啤酒 row takes exactly that value.
    replenish(QStringLiteral("城东批发"), QStringLiteral("13"), QStringLiteral("12.08"));
    // −3 + 4.44 = 1.44 units. 4.44 × 3.33 = 14.7852 is stored as 14.79, so the value is −9 + 14.79
    // = 5.79 and the cost 5.79 / 1.44 rounds to 4.02.
    replenish(QStringLiteral("城东批发"), QStringLiteral("14"), QStringLiteral("4.44"));
    EXPECT_EQ(scalar(QStringLiteral("select group_concat(sl||'*'||jg||'='||je, ' ') from cgfx")),
              QStringLiteral("12.08*0.85=10.27 4.44*3.33=14.79"));
    EXPECT_EQ(stockOf(QStringLiteral("啤酒"), QStringLiteral("瓶")), QStringLiteral("12.08 / 0.85 / 10.27"));
    EXPECT_EQ(stockOf(QStringLiteral("白酒"), QStringLiteral("瓶")), QStringLiteral("1.44 / 4.02 / 5.79"));

    TFcgfx1 purchases;
    purchases.show();
    // The last purchase line is the 白酒 one, and the reversal acts on the current line.
    DM1->AQcgfx1->Last();
    user.answers = {ui::Answer::Ok};
    QTest::mouseClick(purchases.SB33, Qt::LeftButton);
    // Only the confirmation appears, so the reversal was not refused.
    EXPECT_EQ(user.texts(), QStringList({"确定要反审么？"}));
    // Taking back the stored 14.79 leaves exactly the value −9 and cost 3 the row had before.
    EXPECT_EQ(stockOf(QStringLiteral("白酒"), QStringLiteral("瓶")), QStringLiteral("-3 / 3 / -9"));
}
