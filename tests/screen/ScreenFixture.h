#pragma once
#include "../app/MainWindowFixture.h"
#include "RealScreen.h"
#include "data/Schema.h"
#include "platform/types/Clock.h"
#include "platform/ui/Forms.h"
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

// What the window manager shows in a window's frame: its title, and the actions it offers on it
// (minimise, maximise, close, …, each the end of an _NET_WM_ACTION_ name).
inline QString frameTitle(QWidget* window)
{
    const QString said = windowProperty(window->winId(), "_NET_WM_NAME");
    const qsizetype from = said.indexOf(QLatin1Char('"'));
    return from < 0 ? said : said.mid(from + 1).chopped(1);
}
inline QStringList frameActions(QWidget* window)
{
    QStringList actions;
    for (const QString& atom : windowProperty(window->winId(), "_NET_WM_ALLOWED_ACTIONS").section(QLatin1Char('='), 1).split(QLatin1Char(',')))
        actions << atom.trimmed().section(QStringLiteral("_ACTION_"), 1);
    return actions;
}

// The main window maximised for the administrator on the test program's own X display under
// a window manager, as a shop keeps it, on 2026-12-13. Keys go where the focus is.
class OnScreen : public MainWindowFixture {
protected:
    void SetUp() override
    {
        const RealScreen* screen = RealScreen::current();
        if (!screen || !screen->up())
            GTEST_SKIP() << "no real screen: " << (screen ? screen->reason().toStdString() : "not a screen test program");
        Clock::set(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
        MainWindowFixture::SetUp();
        showMainFor(Schema::Administrator);
        ui::maximize(*Fmain1);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Fmain1));
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        Clock::set({});
    }

    void menu(const char* item) { main->findChild<QAction*>(QLatin1String(item))->trigger(); }
    QMdiSubWindow* activeFrame() { return ui::ChildForm::area()->activeSubWindow(); }
    // Lets the window manager and the toolkit finish what the last action started.
    static void settle() { QTest::qWait(200); }

};
