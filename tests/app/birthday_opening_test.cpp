#include "MainWindowFixture.h"
#include "platform/types/Clock.h"
#include "masterdata/BirthdayReminder.h"
#include <QMdiSubWindow>

namespace {

// The main window's first showing opens the birthday reminder for a birthday within today
// and the next four days, the turn of the year included.
class BirthdayOpening : public MainWindowFixture {
protected:
    void TearDown() override
    {
        Clock::set({});
        MainWindowFixture::TearDown();
    }
    void showMainOn(const QDate& day, const QString& birthday)
    {
        Clock::set(QDateTime(day, QTime(9, 0)));
        exec(QStringLiteral("insert into kh (bm,mc,csrq) values('1','寿星',%1)").arg(Sql::quote(birthday)));
        showMainFor(Schema::Administrator);
    }
};

TEST_F(BirthdayOpening, ABirthdayFourDaysAheadOpensTheReminderAsAChildWindow)
{
    showMainOn(QDate(2026, 12, 28), "19800101");
    ASSERT_NE(Ftixing1, nullptr);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(Ftixing1->parentWidget()));
    EXPECT_TRUE(Ftixing1->isVisible());
    EXPECT_EQ(Ftixing1->ST1->text(), "后天生日的会员");
}

TEST_F(BirthdayOpening, ABirthdayFiveDaysAheadDoesNot)
{
    showMainOn(QDate(2026, 12, 28), "19800102");
    EXPECT_EQ(Ftixing1, nullptr);
}

}
