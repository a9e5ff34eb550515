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
    EXPECT_EQ(first->StatusBar1->panelText(1), "0");
    QTest::mouseClick(Fmain1->SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(Fkh1, first);
    EXPECT_EQ(Fmain1->mdiArea->activeSubWindow()->widget(), first);
}

TEST_F(MembersMenu, TheOperatorShownInTheMainWindowDecidesWhoMayModifyMembers)
{
    addOperator("收银员", {"会员管理"});
    exec("insert into kh (bm,mc) values('1','甲')");
    showMainFor("收银员");
    Fmain1->N203->trigger();
    ASSERT_NE(Fkh1, nullptr);
    QTest::mouseClick(Fkh1->SB55, Qt::LeftButton);
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.last().text, "对不起，你无权修改会员资料！");
    EXPECT_TRUE(user.modalClasses.empty());
}

}
