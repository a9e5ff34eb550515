/*
 * Tests the member level window TFdj1 as the member add dialog TFtjkh1 opens it. inLevels queues
 * the member dialog and, inside it, the level window with the test's actions, then clicks
 * SpeedButton1 to open the level window and records the member dialog's dj and zk texts. Checks
 * read the dj and kh tables and the messages; the walk-in level 无卡顾客 with discount 1.0 is present
 * in dj and cannot be deleted.
 */
#include "masterdata/LevelDialog.h"
#include "masterdata/LevelList.h"
#include "masterdata/MemberDialog.h"
#include "members_fixture.h"

namespace {

// The level window as the member dialog opens it, driven inside that dialog.
class Levels : public MembersFixture {
protected:
    // Opens the member dialog (add) and, inside it, the level window with `act`.
    void inLevels(std::function<void(TFdj1*)> act)
    {
        // Both dialogs are queued before SB44 opens the member dialog, so the nested callbacks run
        // in that order.
        openMembers();
        inDialog<TFtjkh1>([this, act](TFtjkh1* member) {
            inDialog<TFdj1>(act);
            QTest::mouseClick(member->SpeedButton1, Qt::LeftButton);
            memberLevel = member->dj->text() + "/" + member->zk->text();
        });
        QTest::mouseClick(list->SB44, Qt::LeftButton);
    }
    // Every level as dj:zk in id order.
    QString levels() { return scalar("select group_concat(dj||':'||zk, ' ') from (select * from dj order by id)"); }

    QString memberLevel;   // the member dialog's level and discount after the level window
};

TEST_F(Levels, AddRefusesAnEmptyOrTakenLevelAndStaysOpenForTheNext)
{
    inLevels([this](TFdj1* d) {
        EXPECT_EQ(d->windowTitle(), "会员等级设置");
        inDialog<TFtjdj1>([](TFtjdj1* add) {
            EXPECT_EQ(add->windowTitle(), "新增会员等级");
            EXPECT_TRUE(add->Edit1->hasFocus());
            EXPECT_EQ(add->Edit2->text(), "1");
            // Enter in Edit1 moves to Edit2; Enter there saves, and with Edit1 empty it is refused
            // and focus goes back to Edit1.
            QTest::keyClick(add->Edit1, Qt::Key_Return);
            EXPECT_TRUE(add->Edit2->hasFocus());
            QTest::keyClick(add->Edit2, Qt::Key_Return);   // Enter in the discount saves: refused
            EXPECT_TRUE(add->Edit1->hasFocus());
            // The name is trimmed before the repeat check, so " 无卡顾客 " clashes with the walk-in
            // level.
            add->Edit1->setText(" 无卡顾客 ");
            QTest::mouseClick(add->BitBtn1, Qt::LeftButton);
            add->Edit1->setText(" 金卡 ");
            add->Edit2->selectAll();
            // The second dot and the letter are not accepted, so the keys leave 0.875.
            QTest::keyClicks(add->Edit2, "0.8.75a");
            EXPECT_EQ(add->Edit2->text(), "0.875");
            // A saved level leaves the dialog open with Edit1 empty and the discount reset to 1.
            QTest::mouseClick(add->BitBtn1, Qt::LeftButton);
            EXPECT_TRUE(add->isVisible());
            EXPECT_TRUE(add->Edit1->text().isEmpty());
            EXPECT_EQ(add->Edit2->text(), "1");
            EXPECT_TRUE(add->Edit1->hasFocus());
            add->Edit2->selectAll();
            QTest::keyClick(add->Edit2, Qt::Key_Backspace);
            EXPECT_EQ(add->Edit2->text(), "1");   // an emptied discount is full price
            QTest::keyClick(add->Edit1, Qt::Key_Escape);
        });
        QTest::mouseClick(d->xin, Qt::LeftButton);
        EXPECT_EQ(DM1->AQdj1->RecordCount(), 2);   // the added level is in the grid at once
        // xuan chooses the current level, the one just added, so the member dialog gets 金卡 with
        // 0.875.
        QTest::mouseClick(d->xuan, Qt::LeftButton);
    });
    expectMessages({{"等级不可为空！", "提示"}, {"等级不可重复！", "警告"}});
    EXPECT_EQ(levels(), "无卡顾客:1.0 金卡:0.875");   // the discount kept as typed
    EXPECT_EQ(memberLevel, "金卡/0.875");
}

TEST_F(Levels, TheWalkInLevelStaysAndOthersGoWhileMembersKeepTheirLevelText)
{
    exec("insert into dj (dj,zk) values('金卡',0.8)");
    addMember("1", "甲", {{"dj", "金卡"}, {"zk", "0.8"}});
    inLevels([this](TFdj1* d) {
        // The first level is the walk-in one and is refused; the last, 金卡, is asked twice: Cancel
        // keeps it, Ok deletes it.
        DM1->AQdj1->First();
        QTest::mouseClick(d->chu, Qt::LeftButton);
        DM1->AQdj1->Last();
        user.answers = {ui::Answer::Cancel, ui::Answer::Ok};
        QTest::mouseClick(d->chu, Qt::LeftButton);
        QTest::mouseClick(d->chu, Qt::LeftButton);
        QTest::keyClick(d->DBGrid1, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    });
    expectMessages({{"不可删除“无卡顾客”！", "警告"}, {"确定要删除此等级么？", "提示"}, {"确定要删除此等级么？", "提示"}});
    EXPECT_EQ(levels(), "无卡顾客:1.0");
    // 甲 keeps the text 金卡 and 0.8 after that level is deleted.
    EXPECT_EQ(scalar("select group_concat(mc||'/'||dj||'/'||zk, ' ') from (select * from kh order by id)"), "无卡顾客/无卡顾客/1.0 甲/金卡/0.8");
    EXPECT_EQ(memberLevel, "/1");   // closing chooses nothing
    EXPECT_TRUE(DM1->AQdj1->Active());
}

TEST_F(Levels, EnterChoosesTheLevelWithItsDiscountAndAnEmptyListHasNothingToChooseOrDelete)
{
    exec("insert into dj (dj,zk) values('银卡',0.95)");
    inLevels([](TFdj1* d) {
        DM1->AQdj1->Last();
        // Enter on the last row chooses 银卡 and closes the window.
        QTest::keyClick(d->DBGrid1, Qt::Key_Return);   // Enter in the grid chooses
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(memberLevel, "银卡/0.95");

    // The list is deleted so the next inLevels opens a new one, and every level is removed for the
    // empty-list case.
    delete list.data();
    exec("delete from dj");
    user.messages.clear();
    inLevels([](TFdj1* d) {
        QTest::mouseClick(d->xuan, Qt::LeftButton);
        QTest::mouseClick(d->chu, Qt::LeftButton);
        // Both refusals leave the window open; guan closes it.
        EXPECT_TRUE(d->isVisible());
        QTest::mouseClick(d->guan, Qt::LeftButton);
    });
    expectMessages({{"没有等级可选择！", "警告"}, {"没有等级可删除！", "警告"}});
}

}
