/*
 * Checks that, logged in as administrator, each sales-list menu item opens its window, that a
 * second trigger reuses the open ticket list, and which queries are then active, with no message
 * shown.
 */
#include "MainWindowFixture.h"
#include "sales/Commission.h"
#include "sales/SalesDetail.h"
#include "sales/SalesStat.h"
#include "sales/TicketList.h"
#include <QPointer>
#include <QTest>

TEST_F(MainWindowFixture, SalesListItemsOpenTheirWindowsOnce)
{
    showMainFor(Schema::Administrator);
    auto item = [](const char* name) { return Fmain1->findChild<QAction*>(QLatin1String(name)); };
    item("N401")->trigger();
    ASSERT_NE(Fxsgl1, nullptr);
    // A QPointer turns null if the window is deleted, so a reopened window fails the comparison
    // below.
    const QPointer<TFxsgl1> tickets = Fxsgl1;
    item("N401")->trigger();
    EXPECT_EQ(Fxsgl1, tickets.data());
    EXPECT_TRUE(DM1->AQxsz1->Active());

    item("N402")->trigger();
    ASSERT_NE(Fxsfx1, nullptr);
    EXPECT_TRUE(DM1->AQxsfx1->Active());
    item("N403")->trigger();
    ASSERT_NE(Fxstj1, nullptr);
    // Unlike the two lists above, this window's query is expected to stay closed on opening.
    EXPECT_FALSE(DM1->AQxstj1->Active());
    item("N404")->trigger();
    ASSERT_NE(Fxstj2, nullptr);
    EXPECT_EQ(Fxstj2->windowTitle(), "员工提成表");
    EXPECT_TRUE(user.messages.empty());
}
