/*
 * Tests the main window shown for a chosen operator: its caption and status panels, which menu
 * items each right enables, and its toolbar buttons. It also covers the birthday reminder opened
 * on showing, the clock panel, exiting, modal dialogs and the help items handed to the shell.
 * gatedItems and alwaysEnabled hold object names of menu actions, which item() finds among the
 * main window's children. Clock::set pins the time a test relies on, and Clock::set({}) releases
 * it afterwards. The last test uses a bare widget type to check that openChild keeps one child per
 * global pointer.
 */
#include "MainWindowFixture.h"
#include "admin/OperatorDialog.h"
#include "admin/Operators.h"
#include "app/Startup.h"
#include "common/LoggedIn.h"
#include "platform/types/Clock.h"
#include "data/Schema.h"
#include "masterdata/BirthdayReminder.h"
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using MainWindow = MainWindowFixture;

const QString ExitQuestion = QStringLiteral("确定要退出本系统吗？");
const QString BackupQuestion = QStringLiteral("退出时需要备份数据吗？");

// Every item that a right gates, by the right that enables it.
const std::vector<std::pair<QString, QStringList>> gatedItems = {
    {QStringLiteral("系统设置"), {"N101", "N102", "N104"}},
    {QStringLiteral("基本资料"), {"N201", "N202", "N204"}},
    {QStringLiteral("会员管理"), {"N203", "N206", "N306"}},
    {QStringLiteral("采购管理"), {"N301", "N406"}},
    {QStringLiteral("销售管理"), {"N302", "N401", "N402", "N403", "N404"}},
    {QStringLiteral("其他出入库"), {"N303", "N304"}},
    {QStringLiteral("财务管理"), {"N701", "N702", "N704", "N705", "N707"}},
};
// Items that no right gates; each must stay enabled for any operator.
const QStringList alwaysEnabled = {"N105", "N106", "N107", "N109", "N110", "N111", "N407", "N801",
                                   "N802", "N804", "N805", "N806", "N809", "N810", "N10"};

QAction* item(const char* name) { return Fmain1->findChild<QAction*>(QLatin1String(name)); }
QAction* item(const QString& name) { return Fmain1->findChild<QAction*>(name); }

TEST_F(MainWindow, CaptionNamesTheShopAndStatusNamesTheOperator)
{
    // The shop name is changed in the table and the shop table is reopened, so the window reads
    // the new name when shown.
    exec(QStringLiteral("update danwei set mczc='城东小店'"));
    DM1->ATdanwei1->Close();
    DM1->ATdanwei1->Open();
    showMainFor(Schema::Administrator);
    EXPECT_EQ(Fmain1->windowTitle(), QStringLiteral("Torvane软件通用行业版V2012 ［使用单位：城东小店］"));
    EXPECT_EQ(Fmain1->STyhm, Schema::Administrator);
    EXPECT_EQ(Fmain1->panelText(0), QStringLiteral("操作员：系统管理员"));
    EXPECT_EQ(Fmain1->panelText(2), QStringLiteral("关注Torvane网站，下载最新版本"));
}

TEST_F(MainWindow, AdministratorHoldsEveryRightFromItsRows)
{
    showMainFor(Schema::Administrator);
    for (const auto& [right, names] : gatedItems)
        for (const QString& n : names)
            EXPECT_TRUE(item(n)->isEnabled()) << n.toStdString();
    // The administrator's two stock rights appear as the strings STkcjg and STkcsc and are
    // mirrored in the LoggedIn flags.
    EXPECT_EQ(Fmain1->STkcjg, QStringLiteral("显示价格"));
    EXPECT_EQ(Fmain1->STkcsc, QStringLiteral("归零"));
    EXPECT_TRUE(LoggedIn::showsStockPrices);
    EXPECT_TRUE(LoggedIn::mayResetStock);
}

TEST_F(MainWindow, EachRightEnablesOnlyItsItems)
{
    // One operator per right, holding that right alone.
    for (const auto& [right, names] : gatedItems) {
        // For example, 员工销售管理 holds only 销售管理.
        const QString op = QStringLiteral("员工") + right;
        addOperator(op, {right});
        showMainFor(op);
        for (const auto& [other, otherNames] : gatedItems)
            for (const QString& n : otherNames)
                EXPECT_EQ(item(n)->isEnabled(), other == right) << right.toStdString() << " " << n.toStdString();
        for (const QString& n : alwaysEnabled)
            EXPECT_TRUE(item(n)->isEnabled()) << n.toStdString();
        // None of these operators holds a stock right, so prices are hidden and resetting is
        // refused.
        EXPECT_EQ(Fmain1->STkcjg, QStringLiteral("不显价格"));
        EXPECT_EQ(Fmain1->STkcsc, QStringLiteral("不归零"));
        EXPECT_FALSE(LoggedIn::showsStockPrices);
        EXPECT_FALSE(LoggedIn::mayResetStock);
        // The operator's window is deleted before the next operator's window is shown.
        delete main.data();
    }
}

TEST_F(MainWindow, OperatorWithoutSystemSettingsCanStillBackUpRestoreAndCompact)
{
    // 显示库存价格 gates no menu item; it only turns on the price display.
    addOperator(QStringLiteral("收银员"), {QStringLiteral("销售管理"), QStringLiteral("显示库存价格")});
    showMainFor(QStringLiteral("收银员"));
    EXPECT_FALSE(item("N101")->isEnabled());   // 店铺信息
    EXPECT_FALSE(item("N102")->isEnabled());   // 操作员与权限
    EXPECT_FALSE(item("N104")->isEnabled());   // 清空数据库
    // N105 to N107 are not gated by 系统设置, so they stay enabled without it.
    EXPECT_TRUE(item("N105")->isEnabled());
    EXPECT_TRUE(item("N106")->isEnabled());
    EXPECT_TRUE(item("N107")->isEnabled());
    EXPECT_EQ(Fmain1->STkcjg, QStringLiteral("显示价格"));
}

TEST_F(MainWindow, RightsOfANameWithAQuoteAreFound)
{
    // The quote must not break the rights lookup, and 库存归零 sets STkcsc to 归零.
    addOperator(QStringLiteral("O'Neil"), {QStringLiteral("财务管理"), QStringLiteral("库存归零")});
    showMainFor(QStringLiteral("O'Neil"));
    EXPECT_TRUE(item("N701")->isEnabled());
    EXPECT_FALSE(item("N201")->isEnabled());
    EXPECT_EQ(Fmain1->STkcsc, QStringLiteral("归零"));
}

TEST_F(MainWindow, ToolbarButtonsClickTheirItemsAndObeyTheRights)
{
    addOperator(QStringLiteral("采购员"), {QStringLiteral("采购管理")});
    showMainFor(QStringLiteral("采购员"));
    QSignalSpy purchases(item("N301"), &QAction::triggered);
    QSignalSpy goods(item("N201"), &QAction::triggered);
    // SpeedButton4 clicks N301 once. SpeedButton3 clicks N201, which is disabled for this
    // operator, so the goods spy stays at 0.
    QTest::mouseClick(Fmain1->findChild<QToolButton*>(QStringLiteral("SpeedButton4")), Qt::LeftButton);
    QTest::mouseClick(Fmain1->findChild<QToolButton*>(QStringLiteral("SpeedButton3")), Qt::LeftButton);
    EXPECT_EQ(purchases.count(), 1);
    EXPECT_EQ(goods.count(), 0);
}

TEST_F(MainWindow, BirthdaysOfTodayAndTheNextFourDaysAcrossTheYearsEnd)
{
    // Pinned to the year's second-to-last day, so the five days span the year's end. Birthdays are
    // yyyyMMdd strings from past years, and 昨天, 五天后 and 无生日 fall outside the span.
    Clock::set(QDateTime(QDate(2026, 12, 30), QTime(9, 0)));
    const std::vector<std::pair<QString, QString>> members = {
        {"今天", "19801230"}, {"明天", "19851231"}, {"元旦", "19900101"}, {"四天后", "19920103"},
        {"五天后", "19930104"}, {"昨天", "19941229"}, {"无生日", ""}};
    for (const auto& [name, birthday] : members)
        exec(QStringLiteral("insert into kh (bm,mc,csrq) values(%1,%2,%3)").arg(Sql::quote(name), Sql::quote(name), Sql::quote(birthday)));
    showMainFor(Schema::Administrator);
    // Released once the window is up, because the birthday check ran while it was shown.
    Clock::set({});

    // The check found birthdays, so the reminder opened; it lists the day after tomorrow.
    ASSERT_NE(Ftixing1, nullptr);
    // Reads what the reminder left in the member query AQkh1; its data controls must be enabled
    // again.
    QStringList found;
    for (DM1->AQkh1->First(); !DM1->AQkh1->Eof(); DM1->AQkh1->Next())
        found << DM1->AQkh1->FieldByName(QStringLiteral("mc")).AsString();
    EXPECT_EQ(found, QStringList{"元旦"});
    EXPECT_FALSE(DM1->AQkh1->ControlsDisabled());
}

// Whatever the system's locale (C.UTF-8 on a fresh Debian machine), the weekday is Chinese.
TEST_F(MainWindow, ClockShowsDateWeekdayAndTimeInChinese)
{
    ::Startup::useChinese();
    // Set before showing so that the weekday name is Chinese whatever the system locale.
    showMainFor(Schema::Administrator);
    const std::vector<std::pair<QDateTime, QString>> clock = {
        {{QDate(2026, 12, 12), QTime(16, 20, 5)}, "现在时刻：2026年12月12日 星期六 16时20分05秒"},
        {{QDate(2026, 3, 5), QTime(8, 7, 6)}, "现在时刻：2026年03月05日 星期四 08时07分06秒"},
        {{QDate(2026, 12, 14), QTime(23, 59, 59)}, "现在时刻：2026年12月14日 星期一 23时59分59秒"},
        {{QDate(2027, 1, 3), QTime(0, 0, 0)}, "现在时刻：2027年01月03日 星期日 00时00分00秒"},
    };
    for (const auto& [now, shown] : clock) {
        Clock::set(now);
        // Calls the timer's handler directly instead of waiting a second. The fields are
        // zero-padded, and the last row falls on a Sunday, 星期日.
        Fmain1->Timer1Timer();
        EXPECT_EQ(Fmain1->panelText(1).toStdString(), shown.toStdString());
    }
    Clock::set({});
    // The clock timer keeps running at a one-second interval.
    EXPECT_TRUE(Fmain1->Timer1->isActive());
    EXPECT_EQ(Fmain1->Timer1->interval(), 1000);
}

TEST_F(MainWindow, CancelledExitKeepsTheProgramWorking)
{
    showMainFor(Schema::Administrator);
    // The exit question is answered with Cancel.
    user.answers = {ui::Answer::Cancel};
    item("N111")->trigger();
    // Flushes deferred deletes so that a window closed with deleteLater would already be gone
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_FALSE(main.isNull());
    EXPECT_TRUE(Fmain1->isVisible());
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.last().text, ExitQuestion);
    EXPECT_EQ(user.last().caption, QStringLiteral("提示"));
    EXPECT_EQ(user.last().icon, ui::Icon::Question);
    EXPECT_EQ(user.last().buttons, ui::Buttons::OkCancel);
    // The data stays reachable: the shop row and any query.
    EXPECT_TRUE(DM1->ADOC1->Connected());
    EXPECT_TRUE(DM1->ATdanwei1->Active());
    // yhsz holds only the seeded administrator, so a count of 1 shows that queries still run.
    EXPECT_EQ(count(QStringLiteral("yhsz")), 1);
}

TEST_F(MainWindow, ConfirmedExitDisconnectsAsksForBackupAndCloses)
{
    showMainFor(Schema::Administrator);
    // Ok to the exit question, then No to the backup question.
    user.answers = {ui::Answer::Ok, ui::Answer::No};
    item("N10")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(main.isNull());
    EXPECT_EQ(Fmain1, nullptr);
    EXPECT_EQ(user.texts(), (QStringList{ExitQuestion, BackupQuestion}));
    EXPECT_EQ(user.last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(user.last().icon, ui::Icon::Question);
    // Exiting closes the database connection.
    EXPECT_FALSE(DM1->ADOC1->Connected());
}

TEST_F(MainWindow, PasswordChangeAndOperatorListOpenModally)
{
    // 店长 has password 1; the queued step gives 1 as the old password and 2 as the new one.
    addOperator(QStringLiteral("店长"), {QStringLiteral("系统设置")}, QStringLiteral("1"));
    showMainFor(QStringLiteral("店长"));
    user.modalSteps.push_back([](QDialog* d) {
        auto* dlg = static_cast<TFtjyh1*>(d);
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("更改我的密码"));
        EXPECT_EQ(dlg->Edit1->text(), QStringLiteral("店长"));
        EXPECT_TRUE(dlg->Edit1->isReadOnly());
        dlg->Edit2->setText(QStringLiteral("1"));
        dlg->Edit3->setText(QStringLiteral("2"));
        dlg->BitBtn1Click();
        return d->result();
    });
    // A second modal step, for the operator list opened by N102; modalClasses records the two
    // dialogs in the order they ran.
    user.closes(QStringLiteral("TFyhsz1"));
    item("N110")->trigger();
    item("N102")->trigger();
    EXPECT_EQ(user.modalClasses, (std::vector<QString>{QStringLiteral("TFtjyh1"), QStringLiteral("TFyhsz1")}));
    EXPECT_EQ(user.texts(), QStringList{QStringLiteral("密码更改成功！")});
    // The stored password is now 2, and both dialog globals are null again after closing.
    EXPECT_EQ(scalar(QStringLiteral("select yhmm from yhsz where yhmc='店长'")), QStringLiteral("2"));
    EXPECT_EQ(Ftjyh1, nullptr);
    EXPECT_EQ(Fyhsz1, nullptr);
}

TEST_F(MainWindow, HelpItemsAskTheShell)
{
    showMainFor(Schema::Administrator);
    item("N801")->trigger();
    item("N804")->trigger();
    item("N805")->trigger();
    item("N809")->trigger();
    // Four shell requests in item order, and none of them shows a message.
    ASSERT_EQ(user.shellOpened.size(), 4u);
    EXPECT_EQ(user.shellOpened[0], QUrl(QStringLiteral("calc.exe")));
    EXPECT_EQ(user.shellOpened[1].toLocalFile(), folder.path() + QStringLiteral("/Torvane操作说明书.doc"));
    EXPECT_EQ(user.shellOpened[2].toLocalFile(), folder.path() + QStringLiteral("/Torvane功能问答.txt"));
    EXPECT_TRUE(user.shellOpened[3].scheme().startsWith(QStringLiteral("http")));
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(MainWindow, ShellRefusalIsSaid)
{
    showMainFor(Schema::Administrator);
    // With the shell refusing, a warning that names the file is shown.
    user.shellSucceeds = false;
    item("N805")->trigger();
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.last().icon, ui::Icon::Warning);
    EXPECT_TRUE(user.last().text.contains(QStringLiteral("Torvane功能问答.txt")));
}

}

namespace {

// A bare widget type with its own global pointer, so openChild is tested apart from any real
// window.
class ChildList : public QWidget {};
ChildList* Fchild = nullptr;

TEST_F(MainWindowFixture, OpeningAnOpenChildBringsItForwardInsteadOfASecond)
{
    showMainFor(Schema::Administrator);
    // The pointer is guarded so that the test can see when the child is deleted.
    QPointer<ChildList> first = Fmain1->openChild(Fchild);
    first->parentWidget()->showMinimized();
    // Opening again with the same global restores the minimised subwindow, makes it active and
    // returns the same widget, without a second subwindow.
    EXPECT_EQ(Fmain1->openChild(Fchild), first.data());
    EXPECT_EQ(Fmain1->mdiArea->subWindowList().size(), 1);
    EXPECT_FALSE(first->parentWidget()->isMinimized());
    EXPECT_EQ(Fmain1->mdiArea->activeSubWindow(), first->parentWidget());
    // Closed, it frees itself; the next opening creates a new one.
    first->parentWidget()->close();
    // Closing the subwindow frees it through a deferred delete; the global is then cleared so
    // later uses start with none.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    Fchild = nullptr;
}

}
