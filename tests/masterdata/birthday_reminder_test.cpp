/*
 * Checks the member birthday reminder window TFtixing1. It opens on members born the day after
 * tomorrow, and each day button re-queries the shared member query DM1->AQkh1 by the birthday's
 * month and day. Printing needs rows and an open query. Closing the member list, or the reminder
 * itself, closes that shared query.
 */
#include "masterdata/BirthdayReminder.h"
#include "members_fixture.h"

namespace {

class BirthdayReminder : public MembersFixture {
protected:
    void TearDown() override
    {
        // Deleting through a QPointer does nothing if the window is already gone.
        delete reminder.data();
        MembersFixture::TearDown();
    }
    TFtixing1* openReminder()
    {
        // Sets the global and the fixture's pointer to the same window before it is shown.
        reminder = Ftixing1 = new TFtixing1;
        reminder->show();
        return reminder;
    }
    QPointer<TFtixing1> reminder;
};

TEST_F(BirthdayReminder, OpensOnTheDayAfterTomorrowAndEachButtonShowsItsDayAcrossTheYearsEnd)
{
    // From 30 December, the days from today to the fifth day run from 30 December to 3 January, so
    // the buttons cross into the new year.
    setDay(QDate(2026, 12, 30));
    // Birthdays match by their trailing month and day: the bare 0101 counts for the day after
    // tomorrow, while the dashed 1990-01-01 matches no day.
    const std::vector<std::pair<QString, QString>> born = {
        {"今天", "19801230"}, {"明天", "19851231"}, {"后天", "19900101"}, {"后天短", "0101"},
        {"第四天", "19920102"}, {"第五天", "20000103"}, {"第六天", "19930104"}, {"分隔", "1990-01-01"}};
    for (const auto& [name, birthday] : born)
        addMember(name, name, {{"csrq", birthday}});
    openReminder();
    EXPECT_EQ(reminder->windowTitle(), "5天内会员生日提醒");
    EXPECT_EQ(reminder->ST1->text(), "后天生日的会员");
    EXPECT_EQ(shownNames(), QStringList({"后天", "后天短"}));
    EXPECT_EQ(reminder->StatusBar1->panelText(0), "记录数：");
    EXPECT_EQ(reminder->StatusBar1->panelText(1), "2");
    EXPECT_EQ(reminder->StatusBar1->panelText(3), "默认显示后天生日的会员");

    const std::vector<std::tuple<QToolButton*, QString, QStringList>> days = {
        {reminder->SB77, "今天生日的会员", {"今天"}},
        {reminder->SB66, "明天生日的会员", {"明天"}},
        {reminder->SB44, "第四天生日的会员", {"第四天"}},
        {reminder->SB33, "第五天生日的会员", {"第五天"}},
    };
    for (const auto& [button, caption, names] : days) {
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(reminder->ST1->text(), caption);
        EXPECT_EQ(shownNames(), names) << caption.toStdString();
        EXPECT_EQ(reminder->StatusBar1->panelText(1), QString::number(names.size()));
    }
    // SB33, the last button clicked (3 January), leaves its like pattern in the shared query's
    // SQL.
    EXPECT_EQ(DM1->AQkh1->SQL.Text(), "SELECT * FROM kh\nwhere csrq like '%0103'\norder by id");
}

TEST_F(BirthdayReminder, AnEmptyDayCannotBePrintedAndTodayShowsTheMemberBornToday)
{
    addMember("1", "寿星", {{"csrq", "19700315"}, {"xb", "男"}, {"dj", "金卡"}, {"zk", "0.9"}, {"lxdh", "139"}});
    openReminder();
    EXPECT_TRUE(shownNames().isEmpty());
    QTest::mouseClick(reminder->SB88, Qt::LeftButton);
    // SB88 prints, but with no rows it warns instead of opening a preview.
    expectMessages({{"没有数据可打印，请先查询！", "警告"}});

    QTest::mouseClick(reminder->SB77, Qt::LeftButton);
    EXPECT_EQ(shownNames(), QStringList{"寿星"});
    capturePreview();
    QTest::mouseClick(reminder->SB88, Qt::LeftButton);
    ASSERT_EQ(pages.size(), 1u);
    // mid(1) skips the page's first row; what follows is the header, the member's row and the
    // start of the count line.
    EXPECT_EQ(pages[0].rows().mid(1), QStringList({"卡号 姓名 性别 等级 折扣 联系方式", "1 寿星 男 金卡 0.9 139", "（1"}));
}

TEST_F(BirthdayReminder, ClosingTheMemberListLeavesItsGridEmptyUntilADayIsChosenAgain)
{
    addMember("1", "寿星", {{"csrq", "19700317"}});
    openReminder();
    openMembers();
    QTest::mouseClick(list->SB100, Qt::LeftButton);
    EXPECT_TRUE(shownNames().isEmpty());
    QTest::mouseClick(reminder->SB88, Qt::LeftButton);
    // With the shared query closed, SB88 and SB99 each warn that the table is not open.
    QTest::mouseClick(reminder->SB99, Qt::LeftButton);
    expectMessages({{"数据表未打开，请先查询！", "警告"}, {"数据表未打开，请先查询！", "警告"}});
    // SB55 is the day-after-tomorrow button; clicking it runs the query again and shows the
    // member.
    QTest::mouseClick(reminder->SB55, Qt::LeftButton);
    EXPECT_EQ(shownNames(), QStringList{"寿星"});

    QTest::keyClick(reminder->DBGrid1, Qt::Key_Escape);
    EXPECT_FALSE(DM1->AQkh1->Active());   // the reminder's close closes the shared query as well
}

}
