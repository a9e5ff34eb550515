// Windows opened over the main window maximised under the window manager, on a small screen:
// each lies whole within the screen's working area and its own, frame and status bar included.
#include "ScreenFixture.h"
#include "admin/AmountConverter.h"
#include "masterdata/BirthdayReminder.h"
#include "masterdata/GoodsDialog.h"
#include "masterdata/GoodsList.h"
#include "masterdata/VendorDialog.h"
#include "masterdata/VendorList.h"
#include "platform/ui/StatusBar.h"
#include <QMdiSubWindow>
#include <QElapsedTimer>
#include <QScreen>

namespace {

QRect workingArea(QWidget* window) { return window->screen()->availableGeometry(); }

// The window's frame as the screen shows it.
QRect onScreen(QWidget* window)
{
    if (window->isWindow())
        return window->frameGeometry();
    return QRect(window->mapToGlobal(QPoint()), window->size());
}

void expectWithin(QWidget* window, const QRect& area, const char* what)
{
    const QRect shown = onScreen(window);
    EXPECT_TRUE(area.contains(shown)) << what << " lies at " << shown.x() << "," << shown.y() << " " << shown.width() << "x"
                                      << shown.height() << ", the working area at " << area.x() << "," << area.y() << " "
                                      << area.width() << "x" << area.height();
}

// As the program starts on a small screen, its working area 1024x600 (the rest kept by a panel, as
// a taskbar keeps its place): the main window maximised and shown, the reminder opened by its
// first showing for a member whose birthday is the day after tomorrow.
class SmallScreen : public MainWindowFixture {
protected:
    void SetUp() override
    {
        if (const std::string missing = screenMissing(); !missing.empty())
            GTEST_SKIP() << missing;
        keepPanelPlace();
        Clock::set(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
        MainWindowFixture::SetUp();
        exec("insert into kh (bm,mc,csrq) values('1','寿星','19801215')");
        createMainFor(Schema::Administrator);
        ui::maximize(*Fmain1);
        Fmain1->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Fmain1));
        // The manager maximises the main window in its own time, and the program follows.
        ASSERT_TRUE(QTest::qWaitFor([] { return fillsWorkingArea(Fmain1); }, 5000))
            << "the manager never fitted the main window to the working area";
        QCoreApplication::sendPostedEvents();
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        Clock::set({});
        delete panel;
        (void)QTest::qWaitFor([] { return QGuiApplication::primaryScreen()->availableGeometry().width() > 1024; }, 3000);
    }
    void keepPanelPlace()
    {
        panel = new QWidget(nullptr, Qt::FramelessWindowHint);
        panel->setGeometry(1200, 0, 10, 10);
        const QSize whole = panel->screen()->geometry().size();
        const QString strut = QStringLiteral("0, %1, 0, %2").arg(whole.width() - 1024).arg(whole.height() - 600);
        // The panel names the edges it keeps, as a panel does, and the manager takes them as it
        // takes the panel in. The window may not be on the server yet when it is named, and a
        // manager still starting may let its first showing pass: it is named and shown again
        // each second until the working area follows.
        QElapsedTimer shown;
        bool named = false;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            if (panel->screen()->availableGeometry() == QRect(0, 0, 1024, 600))
                return true;
            if (!named || shown.elapsed() > 1000) {
                panel->hide();
                named = setWindowProperty(panel->winId(), "_NET_WM_STRUT", "32cccc", strut);
                panel->show();
                shown.start();
            }
            return false;
        }, 15000)) << "the panel kept no place";
    }

    QWidget* panel = nullptr;
};

using ReminderOnScreen = SmallScreen;

class WindowsOnScreen : public SmallScreen {
protected:
    void SetUp() override
    {
        SmallScreen::SetUp();
        if (ui::ChildForm::area())
            ui::ChildForm::area()->closeAllSubWindows();   // the reminder
    }
    void menu(const char* item) { main->findChild<QAction*>(QLatin1String(item))->trigger(); }
    // Keys go where the focus is, once the manager has given the keyboard back.
    static void press(Qt::Key key)
    {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 3000)) << "no field has the keyboard";
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    ModalRunsOnScreen modal;
};

TEST_F(ReminderOnScreen, TheBirthdayReminderOpenedAtStartLiesWithinTheWorkingArea)
{
    ASSERT_NE(Ftixing1, nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(Ftixing1->parentWidget());
    ASSERT_NE(frame, nullptr);
    const QRect area = workingArea(Fmain1);
    expectWithin(frame, area, "the reminder");
    // Not hidden under the main window's own status bar either.
    const QRect children = onScreen(ui::ChildForm::area()->viewport());
    expectWithin(frame, children, "the reminder in the child area");
    expectWithin(Ftixing1->StatusBar1, children, "the reminder's status bar in the child area");
}

TEST_F(WindowsOnScreen, RecordDialogsAndMessagesOverTheMaximisedMainWindowLieWithinTheWorkingArea)
{
    modal.showsMessages = true;
    menu("N201");
    ASSERT_NE(Fsp1, nullptr);
    modal.inDialog<TFtjsp1>([](TFtjsp1* dialog) {
        expectWithin(dialog, workingArea(dialog), "the goods dialog");
        press(Qt::Key_Escape);
    });
    QTest::mouseClick(Fsp1->SB44, Qt::LeftButton);
    menu("N202");
    ASSERT_NE(Fghs1, nullptr);
    modal.inDialog<TFtjghs1>([](TFtjghs1* dialog) {
        expectWithin(dialog, workingArea(dialog), "the vendor dialog");
        QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);   // 保存 without a name
        press(Qt::Key_Escape);
    });
    QTest::mouseClick(Fghs1->SB44, Qt::LeftButton);
    EXPECT_EQ(modal.texts(), QStringList{QStringLiteral("名称不可为空！")});
}

// Centred on a main window that is not maximised and lies near the bottom of the screen, a
// dialog is moved up into the working area.
TEST_F(WindowsOnScreen, ADialogCentredOnAMainWindowNearTheBottomLiesWithinTheWorkingArea)
{
    menu("N202");
    ASSERT_NE(Fghs1, nullptr);
    ASSERT_TRUE(showNormalAt(Fmain1, QRect(0, 380, 1024, 200)));
    modal.inDialog<TFtjghs1>([](TFtjghs1* dialog) {
        expectWithin(dialog, workingArea(dialog), "the vendor dialog");
        press(Qt::Key_Escape);
    });
    QTest::mouseClick(Fghs1->SB44, Qt::LeftButton);
}

// Emptied, the amount stays empty while its message is shown over it, so that the next amount
// is typed into an empty field.
TEST_F(WindowsOnScreen, TheAmountToolKeepsAnEmptiedAmountEmptyWhileItsMessageIsShown)
{
    modal.showsMessages = true;
    menu("N802");
    ASSERT_NE(Fntoc1, nullptr);
    (void)QTest::qWaitFor([] { return QApplication::focusWidget() == Fntoc1->Edit1; }, 3000);
    press(Qt::Key_Backspace);   // the zero it opens with is selected
    EXPECT_EQ(modal.texts(), QStringList{QStringLiteral("小写金额不可为空！")});
    (void)QTest::qWaitFor([] { return QApplication::focusWidget() == Fntoc1->Edit1; }, 3000);
    EXPECT_EQ(Fntoc1->Edit1->text(), QString());
    QTest::keyClicks(Fntoc1->Edit1, QStringLiteral("1000000.07"));
    EXPECT_EQ(Fntoc1->Edit2->text(), QStringLiteral("壹佰万圆零柒分"));
}

}
