#include "MainWindowFixture.h"
#include "admin/Operators.h"
#include "stock/StockList.h"
#include <QPointer>
#include <QTest>
#include <QToolButton>

// The stock list opens for anyone, once, and obeys the logged-in operator's stock rights.
TEST_F(MainWindowFixture, StockItemOpensTheStockListOnceWithTheOperatorsRights)
{
    addOperator(QStringLiteral("收银员"), {QStringLiteral("销售管理")});
    showMainFor(QStringLiteral("收银员"));
    QTest::mouseClick(Fmain1->findChild<QToolButton*>(QStringLiteral("SpeedButton6")), Qt::LeftButton);
    ASSERT_NE(Fkcfx1, nullptr);
    const QPointer<TFkcfx1> stock = Fkcfx1;
    Fmain1->findChild<QAction*>(QStringLiteral("N407"))->trigger();
    EXPECT_EQ(Fkcfx1, stock.data());
    EXPECT_EQ(Fkcfx1->windowTitle(), QStringLiteral("库存明细表"));
    EXPECT_TRUE(DM1->AQkcfx1->Active());
    EXPECT_TRUE(Fkcfx1->DBGrid1->isColumnHidden(5));   // no price right: 库存金额 hidden
    QTest::mouseClick(Fkcfx1->SB55, Qt::LeftButton);
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.last().text, QStringLiteral("你无权归零库存！"));
}
