/*
 * Opening the counter from its tool button and then from its menu item leaves a single counter
 * window, with the same title and an XS ticket number, and no message shown.
 */
#include "MainWindowFixture.h"
#include "sales/SalesEntry.h"
#include <QPointer>
#include <QTest>
#include <QToolButton>

TEST_F(MainWindowFixture, SalesItemAndToolButtonOpenTheCounterOnce)
{
    showMainFor(Schema::Administrator);
    QTest::mouseClick(Fmain1->findChild<QToolButton*>(QStringLiteral("SpeedButton5")), Qt::LeftButton);
    ASSERT_NE(Ftjxsd1, nullptr);
    // The QPointer turns null if the window is destroyed, so a replaced counter fails the
    // comparison below.
    const QPointer<TFtjxsd1> counter = Ftjxsd1;
    Fmain1->findChild<QAction*>(QStringLiteral("N302"))->trigger();
    EXPECT_EQ(Ftjxsd1, counter.data());
    EXPECT_EQ(Ftjxsd1->windowTitle(), QStringLiteral("新增销售出库单"));
    EXPECT_TRUE(Ftjxsd1->dh->text().startsWith(QStringLiteral("XS")));
    EXPECT_TRUE(user.messages.empty());
}
