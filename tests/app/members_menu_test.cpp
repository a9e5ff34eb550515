/*
 * Tests that the 会员资料 item opens the member list in an MDI subwindow, and that toolbar
 * SpeedButton2 then brings that same list forward.
 */
#include "MainWindowFixture.h"
#include "masterdata/MemberList.h"
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>

namespace {

using MembersMenu = MainWindowFixture;

TEST_F(MembersMenu, TheMenuItemAndTheToolbarOpenOneMemberList)
{
    showMainFor(Schema::Administrator);
    Fmain1->N203->trigger();
    ASSERT_NE(Fkh1, nullptr);
    TFkh1* first = Fkh1;
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
    // The list's status-bar count panel shows 0.
    EXPECT_EQ(first->StatusBar1->panelText(1), "0");
    QTest::mouseClick(Fmain1->SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(Fkh1, first);
    EXPECT_EQ(Fmain1->mdiArea->activeSubWindow()->widget(), first);
}

}
