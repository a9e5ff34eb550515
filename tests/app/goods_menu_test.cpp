/*
 * Opening the goods list from its tool button, then from its menu item, reuses the same window,
 * with its query active and its title kept, and shows no message.
 */
#include "MainWindowFixture.h"
#include "masterdata/GoodsList.h"
#include <QPointer>
#include <QTest>
#include <QToolButton>

TEST_F(MainWindowFixture, GoodsItemAndToolButtonOpenTheGoodsListOnce)
{
    showMainFor(Schema::Administrator);
    QTest::mouseClick(Fmain1->findChild<QToolButton*>(QStringLiteral("SpeedButton3")), Qt::LeftButton);
    ASSERT_NE(Fsp1, nullptr);
    const QPointer<TFsp1> goods = Fsp1;
    Fmain1->findChild<QAction*>(QStringLiteral("N201"))->trigger();
    EXPECT_EQ(Fsp1, goods.data());
    EXPECT_TRUE(DM1->AQsp1->Active());
    EXPECT_EQ(Fsp1->windowTitle(), QStringLiteral("商品资料"));
    EXPECT_TRUE(user.messages.empty());
}
