/*
 * Drives the stock list window (`list`) over a small seeded shop the way a user would, then checks
 * its grid, totals, status bar, reset button, goods query, both print menus, the picture viewer
 * and Esc. `seedShop` writes three goods rows under two categories, one of them with negative
 * stock. `clickNode` picks a category in the tree. `capturePrint` hooks a report so the text of
 * its first page lands in `printed`. Rights are switched through `LoggedIn`, mostly before
 * `openList`. Dialogs are answered by a `user.inDialog` handler set up before the click that opens
 * them, and message boxes by `user.answers` queued before the click.
 */
#include "StockFixture.h"
#include "PageText.h"
#include "masterdata/GoodsQuery.h"
#include "masterdata/PictureViewer.h"
#include "platform/report/PreparedJob.h"
#include "reports/GiftPrintForm.h"
#include "reports/StockPrintForm.h"
#include "stock/Replenish.h"
#include "stock/StockMovement.h"
#include "stock/UnitConversion.h"

namespace {

class StockListTest : public StockFixture {
protected:
    // The quote in the second category's name goes through the list's SQL whenever its node is
    // clicked. Goods 1 and 3 end up under 食品, as the category tests show. The quantity total is 4
    // + 3 − 2 = 5 and the value total is 10 + 4.5 − 2 = 12.5.
    void seedShop()
    {
        addCategory(QStringLiteral("食品"));
        addCategory(QStringLiteral("O'Brien's"));
        addGoods({.code = QStringLiteral("1"), .name = QStringLiteral("面包"), .stock = QStringLiteral("4"),
                  .cost = QStringLiteral("2.5"), .value = QStringLiteral("10")});
        addGoods({.code = QStringLiteral("2"), .name = QStringLiteral("茶杯"), .category = QStringLiteral("O'Brien's"),
                  .stock = QStringLiteral("3"), .cost = QStringLiteral("1.5"), .value = QStringLiteral("4.5")});
        addGoods({.code = QStringLiteral("3"), .name = QStringLiteral("饼干"), .stock = QStringLiteral("-2"),
                  .cost = QStringLiteral("1"), .value = QStringLiteral("-2")});
    }
    void clickNode(const QString& text)
    {
        // The text must match exactly one item at any depth. A failed ASSERT returns only from
        // this helper, so the calling test goes on.
        const auto found = list->TreeView1->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        list->TreeView1->setCurrentItem(found.front());
        // A real click at the item's centre, not just `setCurrentItem`, so that the list's click
        // handling reloads its rows.
        QTest::mouseClick(list->TreeView1->viewport(), Qt::LeftButton, {}, list->TreeView1->visualItemRect(found.front()).center());
    }
    // The shop "小店" and the first page of the form's next preview, kept in `printed`.
    void capturePrint(report::Report* report)
    {
        // The title check `printed[0]` depends on this name reaching the report. `ATdanwei1` is
        // closed after the update.
        exec(QStringLiteral("update danwei set mcdy='小店'"));
        DM1->ATdanwei1->Close();
        // The preview hook builds the job and keeps only the text rows of page 1.
        report->OnPreview = [this](report::PreparedJob& job) {
            job.generate();
            printed = PageText(job.page(1)).rows();
        };
    }
    // Stays empty until a preview has run, which is why the tests check its size before indexing
    // into it.
    QStringList printed;
    // Column 3 is the quantity, 4 the unit cost and 5 the value. The price right hides 4 and 5.
    bool columnShown(int column) const { return !list->DBGrid1->isColumnHidden(column); }
    // Compared whole with what SB55 shows, so any change to the wording breaks the reset tests.
    const QString ResetQuestion = QStringLiteral("确定要归零本批库存么？\n\n1、一旦归零，当前显示的这批库存会统一为0  \n\n"
                                                 "2、归零只对当前显示的这批库存操作，建议先查询后归零");
};

TEST_F(StockListTest, OpensOnAllGoodsWithTotalsAndMarksAbnormalStock)
{
    seedShop();
    // No stock and no value, so this row is the zero-stock row checked at index 3 and it leaves
    // the totals at 5 and 12.5.
    addGoods({.code = QStringLiteral("4"), .name = QStringLiteral("蛋糕")});
    openList();
    EXPECT_EQ(list->windowTitle(), QStringLiteral("库存明细表"));
    EXPECT_EQ(shownNames(), QStringList({"面包", "茶杯", "饼干", "蛋糕"}));
    EXPECT_EQ(totals(), QStringList({"5", "12.5"}));
    EXPECT_EQ(list->StatusBar1->panelText(0), QStringLiteral("总计"));
    EXPECT_EQ(list->StatusBar1->panelText(6), QStringLiteral("默认显示全部库存"));
    EXPECT_TRUE(columnShown(4));
    EXPECT_TRUE(columnShown(5));
    const QAbstractItemModel* m = list->DBGrid1->model();
    const QColor red(255, 0, 0);
    // A row with positive stock carries no foreground at all, not an explicit black.
    EXPECT_FALSE(m->index(0, 0).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(m->index(2, 0).data(Qt::ForegroundRole).value<QColor>(), red);   // below zero
    // Column 1 is checked here to show that the red covers the whole row, not just the first cell.
    EXPECT_EQ(m->index(3, 1).data(Qt::ForegroundRole).value<QColor>(), red);   // zero
    // The quantity and value columns have their own background.
    EXPECT_EQ(m->index(0, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(222, 255, 254));
    EXPECT_EQ(m->index(0, 5).data(Qt::BackgroundRole).value<QColor>(), QColor(222, 255, 254));
    // Column 6 has no background, which marks where the tinted columns end.
    EXPECT_FALSE(m->index(0, 6).data(Qt::BackgroundRole).isValid());
}

// The value total is written by the opening, a category, a reset, a unit conversion and a
// replenishment: without the price right none of them shows it.
TEST_F(StockListTest, WithoutThePriceRightCostsAndTheValueTotalStayHiddenWhateverWritesTheTotals)
{
    LoggedIn::showsStockPrices = false;
    seedShop();
    // Same name, another unit and another code. This is the bag row that the conversion below
    // fills.
    addGoods({.code = QStringLiteral("5"), .name = QStringLiteral("面包"), .unit = QStringLiteral("袋")});
    openList();
    EXPECT_FALSE(columnShown(4));
    EXPECT_FALSE(columnShown(5));
    // Without the right, the value total is an empty text, not "0".
    EXPECT_EQ(totals(), QStringList({"5", ""}));
    clickNode(QStringLiteral("O'Brien's"));
    EXPECT_EQ(shownNames(), QStringList({"茶杯"}));
    EXPECT_EQ(totals(), QStringList({"3", ""}));
    clickNode(QStringLiteral("全部类别"));
    EXPECT_EQ(totals(), QStringList({"5", ""}));

    user.inDialog<TFxgkcfx2>([](TFxgkcfx2* d) {   // one 面包 of the current row into two bags
        QTest::keyClicks(d->Edit5, QStringLiteral("5"));
        d->Edit8->setText(QStringLiteral("2"));
        d->Edit9->setText(QStringLiteral("1"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    // Makes 面包 in 个 (row 0) the current row, the source of the conversion that SB66 opens.
    DM1->AQkcfx1->First();
    QTest::mouseClick(list->SB66, Qt::LeftButton);
    // After the conversion the list narrows to the single 面包 row that holds 2, the bags.
    EXPECT_EQ(shownNames(), QStringList({"面包"}));
    EXPECT_EQ(totals(), QStringList({"2", ""}));

    // Replenishes goods 3 (饼干) with 4 through SB44, which takes its stock from −2 to 2. The value
    // total stays hidden all the same.
    user.inDialog<TFxgkcfx3>([](TFxgkcfx3* d) {
        d->ghs->setText(QStringLiteral("甲厂"));
        d->txm->setFocus();
        QTest::keyClicks(d->txm, QStringLiteral("3"));
        d->cgsl->setText(QStringLiteral("4"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    QTest::mouseClick(list->SB44, Qt::LeftButton);
    EXPECT_EQ(shownNames(), QStringList({"饼干"}));
    EXPECT_EQ(totals(), QStringList({"2", ""}));

    user.answers = {ui::Answer::Ok};
    QTest::mouseClick(list->SB55, Qt::LeftButton);   // reset
    EXPECT_EQ(totals(), QStringList({"0", ""}));
    EXPECT_EQ(user.texts(), QStringList{ResetQuestion});
}

TEST_F(StockListTest, ResetSetsTheShownRowsToZeroAndKeepsTheirCost)
{
    seedShop();
    openList();
    clickNode(QStringLiteral("食品"));
    // The first click is cancelled and changes nothing. The second is confirmed.
    user.answers = {ui::Answer::Cancel, ui::Answer::Ok};
    QTest::mouseClick(list->SB55, Qt::LeftButton);
    EXPECT_EQ(stockOf(QStringLiteral("面包")), QStringLiteral("4 / 2.5 / 10"));
    QTest::mouseClick(list->SB55, Qt::LeftButton);
    // Both clicks asked the same question, so exactly two messages were shown.
    ASSERT_EQ(user.messages.size(), 2u);
    EXPECT_EQ(user.last().text, ResetQuestion);
    EXPECT_EQ(user.last().caption, QStringLiteral("提示"));
    EXPECT_EQ(user.last().icon, ui::Icon::Question);
    EXPECT_EQ(user.last().buttons, ui::Buttons::OkCancel);
    // The reset touches only the two rows shown under 食品. It sets quantity and value to 0 and
    // leaves the unit cost as it was.
    EXPECT_EQ(stockOf(QStringLiteral("面包")), QStringLiteral("0 / 2.5 / 0"));
    EXPECT_EQ(stockOf(QStringLiteral("饼干")), QStringLiteral("0 / 1 / 0"));
    EXPECT_EQ(stockOf(QStringLiteral("茶杯")), QStringLiteral("3 / 1.5 / 4.5"));   // another category
    EXPECT_EQ(totals(), QStringList({"0", "0"}));
    // Row 0 now holds zero stock, so it turns red.
    EXPECT_EQ(list->DBGrid1->model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
}

TEST_F(StockListTest, ResetAfterAMovementElsewhereTouchesOnlyTheMovedRow)
{
    seedShop();
    openList();
    // This movement is made outside the list, yet the list narrows to the moved row, so the reset
    // below zeroes 茶杯 alone (3 − 1 = 2, then 0).
    StockMovement::moveAtStockCost({QStringLiteral("2"), QStringLiteral("茶杯"), QStringLiteral("个")}, Currency::fromInt(-1), {});
    EXPECT_EQ(shownNames(), QStringList({"茶杯"}));
    user.answers = {ui::Answer::Ok};
    QTest::mouseClick(list->SB55, Qt::LeftButton);
    EXPECT_EQ(stockOf(QStringLiteral("茶杯")), QStringLiteral("0 / 1.5 / 0"));
    EXPECT_EQ(stockOf(QStringLiteral("面包")), QStringLiteral("4 / 2.5 / 10"));
}

TEST_F(StockListTest, ResetIsRefusedWithoutTheRightAndOnAnEmptyList)
{
    LoggedIn::mayResetStock = false;
    seedShop();
    openList();
    QTest::mouseClick(list->SB55, Qt::LeftButton);
    // The right is checked before the question, so no confirmation appears at all.
    expectOnly(QStringLiteral("你无权归零库存！"), QStringLiteral("警告"), ui::Icon::Warning);

    LoggedIn::mayResetStock = true;
    user.messages.clear();
    // All goods are deleted, and clicking the root node reloads the list as empty, so the reset is
    // refused before anything is asked.
    exec(QStringLiteral("delete from sp"));
    clickNode(QStringLiteral("全部类别"));
    QTest::mouseClick(list->SB55, Qt::LeftButton);
    expectOnly(QStringLiteral("没有数据可归零，请先查询！"), QStringLiteral("警告"), ui::Icon::Warning);
}

TEST_F(StockListTest, TheGoodsQueryRebuildsTheStockRowsAndTotals)
{
    // Runs once with the price right and once without. Each pass clears `sp`, seeds it again and
    // opens a new list.
    for (bool prices : {true, false}) {
        SCOPED_TRACE(prices);
        LoggedIn::showsStockPrices = prices;
        exec(QStringLiteral("delete from sp"));
        seedShop();
        openList();
        // This handler is set up before SB77 opens the query dialog.
        user.inDialog<TFcxsp1>([](TFcxsp1* d) {
            EXPECT_EQ(d->ST1->text(), QStringLiteral("kc"));
            d->ComboBox1->setCurrentIndex(1);   // 库存＞0
            QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        });
        QTest::mouseClick(list->SB77, Qt::LeftButton);
        EXPECT_EQ(shownNames(), QStringList({"面包", "茶杯"}));
        // Only the rows with stock above zero remain: 4 + 3 = 7 and 10 + 4.5 = 14.5.
        EXPECT_EQ(totals(), QStringList({"7", prices ? "14.5" : ""}));
        EXPECT_EQ(DM1->AQsp1->Active(), false);   // the goods list's query is left alone
        // The list is deleted so that the next pass's `openList` builds a fresh window.
        delete list.data();
    }
}

TEST_F(StockListTest, PrintWithPricesNeedsThePriceRightAndPrintsTheTotals)
{
    seedShop();
    // The form must exist before `capturePrint` so the hook lands on its `QuickRep1`.
    Fdykc1 = new TFdykc1;
    capturePrint(Fdykc1->QuickRep1);
    LoggedIn::showsStockPrices = false;
    openList();
    list->N22->trigger();
    expectOnly(QStringLiteral("库存价格未显示，不可打印！"), QStringLiteral("警告"), ui::Icon::Warning);
    // The list is reopened with the right switched on, because rights are set before `openList`.
    delete list.data();

    user.messages.clear();
    LoggedIn::showsStockPrices = true;
    openList();
    clickNode(QStringLiteral("食品"));
    list->N22->trigger();
    delete Fdykc1;
    EXPECT_TRUE(user.messages.empty());
    ASSERT_GE(printed.size(), 5);
    EXPECT_EQ(printed[0], QStringLiteral("小店商品库存表"));
    EXPECT_EQ(printed[1], QStringLiteral("编码 商品名称 单位 库存数量 库存单价 库存金额"));
    // Only the 食品 rows are printed. Their totals are 4 − 2 = 2 and 10 − 2 = 8.
    EXPECT_EQ(printed.mid(2, 3), QStringList({"1 面包 个 4 2.5 10", "3 饼干 个 -2 1 -2", "总计 2 8"}));
}

TEST_F(StockListTest, PrintWithoutPricesUsesTheGiftFormWithTheQuantityTotal)
{
    seedShop();
    Fdyzp1 = new TFdyzp1;
    capturePrint(Fdyzp1->QuickRep1);
    LoggedIn::showsStockPrices = false;
    openList();
    clickNode(QStringLiteral("食品"));
    // Without the price right, N11 prints the gift form, which shows a sale price and only the
    // quantity total.
    list->N11->trigger();
    delete Fdyzp1;
    EXPECT_TRUE(user.messages.empty());
    ASSERT_GE(printed.size(), 5);
    EXPECT_EQ(printed[0], QStringLiteral("小店商品库存表"));
    EXPECT_EQ(printed[1], QStringLiteral("编码 商品名称 单位 库存数量 销售单价"));
    EXPECT_EQ(printed.mid(2, 3), QStringList({"1 面包 个 4 9", "3 饼干 个 -2 9", "总计 2"}));
}

TEST_F(StockListTest, EscClosesAndThePictureViewerShowsTheStockRow)
{
    seedShop();
    openList();
    // Row 1 is 茶杯. The viewer must show that row, not the first one.
    DM1->AQkcfx1->MoveTo(1);
    user.inDialog<TFtjsp2>([](TFtjsp2* viewer) {
        EXPECT_EQ(viewer->ST1->text(), QStringLiteral("kc"));
        EXPECT_EQ(viewer->ppgg->text(), QStringLiteral("茶杯"));
        EXPECT_EQ(viewer->kcsl->text(), QStringLiteral("3"));
    });
    QTest::mouseClick(list->SBpic, Qt::LeftButton);
    EXPECT_EQ(user.modalClasses, std::vector<QString>{"TFtjsp2"});
    QTest::keyClick(list->DBGrid1, Qt::Key_Escape);
    // Lets the deferred close and deletion run before the checks that `list` is null, that
    // `Fkcfx1` has been reset and that `AQkcfx1` is closed.
    QApplication::processEvents();
    EXPECT_TRUE(list.isNull());
    EXPECT_EQ(Fkcfx1, nullptr);
    EXPECT_FALSE(DM1->AQkcfx1->Active());
}

}
