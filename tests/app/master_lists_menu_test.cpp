/*
 * Tests that SpeedButton1 and then N202 open one vendor list with its query active, and that N204
 * opens the employee list with its own query active, all without any message.
 */
#include "MainWindowFixture.h"
#include "masterdata/EmployeeList.h"
#include "masterdata/VendorList.h"
#include <QPointer>
#include <QTest>
#include <QToolButton>

TEST_F(MainWindowFixture, VendorAndEmployeeItemsOpenTheirListsOnce)
{
    showMainFor(Schema::Administrator);
    auto item = [](const char* name) { return Fmain1->findChild<QAction*>(QLatin1String(name)); };
    QTest::mouseClick(Fmain1->findChild<QToolButton*>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
    ASSERT_NE(Fghs1, nullptr);
    // Guarded, so the comparison after the menu item shows whether the same window survived.
    const QPointer<TFghs1> vendors = Fghs1;
    item("N202")->trigger();
    EXPECT_EQ(Fghs1, vendors.data());
    EXPECT_TRUE(DM1->AQghs1->Active());

    item("N204")->trigger();
    ASSERT_NE(Fyg1, nullptr);
    EXPECT_TRUE(DM1->AQyg1->Active());
    EXPECT_TRUE(user.messages.empty());
}
