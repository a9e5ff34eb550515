/*
 * Tests the purchase items: SpeedButton4 and then N301 open one 采购入库 list with its query active.
 * N406 opens the 采购统计表 list, whose query stays closed until statistics are run.
 */
#include "MainWindowFixture.h"
#include "stock/PurchaseList.h"
#include "stock/PurchaseStatistics.h"
#include <QPointer>
#include <QTest>
#include <QToolButton>

TEST_F(MainWindowFixture, PurchaseItemsOpenTheirWindowsOnce)
{
    showMainFor(Schema::Administrator);
    QTest::mouseClick(Fmain1->findChild<QToolButton*>(QStringLiteral("SpeedButton4")), Qt::LeftButton);
    ASSERT_NE(Fcgfx1, nullptr);
    // Guarded, so it can be compared with the global after N301 fires.
    const QPointer<TFcgfx1> purchases = Fcgfx1;
    Fmain1->findChild<QAction*>(QStringLiteral("N301"))->trigger();
    EXPECT_EQ(Fcgfx1, purchases.data());
    EXPECT_EQ(Fcgfx1->windowTitle(), QStringLiteral("采购入库"));
    EXPECT_TRUE(DM1->AQcgfx1->Active());

    Fmain1->findChild<QAction*>(QStringLiteral("N406"))->trigger();
    ASSERT_NE(Fcgtj1, nullptr);
    EXPECT_EQ(Fcgtj1->windowTitle(), QStringLiteral("采购统计表"));
    // The statistics list opens empty, with its query not yet run.
    EXPECT_FALSE(DM1->AQcgtj1->Active());
    EXPECT_TRUE(user.messages.empty());
}
