#pragma once
#include "../app/MainWindowFixture.h"
#include "RealScreen.h"
#include "ScriptedInteraction.h"
#include "data/Schema.h"
#include "platform/types/Clock.h"
#include "platform/ui/Forms.h"
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <string>

// Why a test cannot run on the program's real screen with `manager` managing it (nothing when
// it can); the manager is put in charge of the screen for the test.
inline std::string screenMissing(const QString& manager = QStringLiteral("openbox"))
{
    RealScreen* screen = RealScreen::current();
    if (!screen)
        return "not a screen test program";
    if (!screen->up())
        return "no real screen: " + screen->reason().toStdString();
    return screen->manageWith(manager).toStdString();
}

// What the window manager shows in a window's frame: its title, the kinds the window says it is
// (DIALOG, NORMAL, …, the manager taking the first it knows) and the actions it offers on it
// (minimise, maximise, close, …), each the end of an _NET_WM_… name. Each is read once it is
// there: the manager sets the actions when it takes the window in, in its own time.
inline QString frameProperty(QWidget* window, const char* property, QChar set)
{
    QString said;
    if (!QTest::qWaitFor([&] { return (said = windowProperty(window->winId(), property)).contains(set); }, 3000))
        ADD_FAILURE() << property << " of " << window->metaObject()->className() << " never came: " << said.toStdString();
    return said;
}
inline QString frameTitle(QWidget* window)
{
    const QString said = frameProperty(window, "_NET_WM_NAME", QLatin1Char('"'));
    const qsizetype from = said.indexOf(QLatin1Char('"'));
    return from < 0 ? said : said.mid(from + 1).chopped(1);
}
// The atoms a property lists, each without the prefix its names share.
inline QStringList frameAtoms(QWidget* window, const char* property, const QString& prefix)
{
    QStringList atoms;
    for (const QString& atom : frameProperty(window, property, QLatin1Char('=')).section(QLatin1Char('='), 1).split(QLatin1Char(',')))
        atoms << atom.trimmed().section(prefix, 1);
    return atoms;
}
inline QStringList frameActions(QWidget* window) { return frameAtoms(window, "_NET_WM_ALLOWED_ACTIONS", QStringLiteral("_ACTION_")); }
inline QStringList windowKinds(QWidget* window) { return frameAtoms(window, "_NET_WM_WINDOW_TYPE", QStringLiteral("_TYPE_")); }

// A window as the manager framed it.
struct Framed {
    QString title;
    QStringList kinds, actions;
};
inline Framed framed(QWidget* window) { return {frameTitle(window), windowKinds(window), frameActions(window)}; }

// The size the window system last reported for a window: what the program asks of a window
// shows in it at once, what the manager made of that only once this reports it.
class ReportedSize : public QObject {
public:
    explicit ReportedSize(QWidget* window) { window->windowHandle()->installEventFilter(this); }
    QSize size;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            size = static_cast<QResizeEvent*>(event)->size();
        return false;
    }
};

// Shows a window normal (not maximised) at `body` (its inside), or as near as the manager lets
// it; answers whether the manager has put it at that size. The program has laid it out then.
inline bool showNormalAt(QWidget* window, const QRect& body)
{
    window->showNormal();
    // The manager restores the window in its own time, to where it lay before it was maximised:
    // only then is it put where the test wants it.
    if (!QTest::qWaitFor([window] { return !windowProperty(window->winId(), "_NET_WM_STATE").contains(QLatin1String("MAXIMIZED")); }, 5000))
        return false;
    // A window already of that size is not resized, and nothing is reported.
    const bool resized = window->size() != body.size();
    const ReportedSize reported(window);
    window->setGeometry(body);
    const bool there = !resized || QTest::qWaitFor([&] { return reported.size == body.size(); }, 5000);
    QCoreApplication::sendPostedEvents();
    return there;
}

// The window as the manager framed it fills the screen's working area, as a maximised one does.
inline bool fillsWorkingArea(QWidget* window)
{
    return window->frameGeometry() != window->geometry() && window->frameGeometry() == window->screen()->availableGeometry();
}

// The user on the real screen: each modal dialog runs for real, in the toolkit's modal loop and
// activated by the window manager, and its scripted step acts in it once the manager has given
// it the keyboard. With `showsMessages` the program's own message boxes are shown too, each
// closed once active, its frame kept in `boxes`; questions get the scripted answer.
// A window still open a while after it came is closed and fails the test: no test hangs on it.
class ModalRunsOnScreen : public ScriptedInteraction {
public:
    bool showsMessages = false;
    std::vector<Framed> boxes;

    ModalRunsOnScreen()
    {
        ui::setInteraction(nullptr);
        desktop_ = &ui::interaction();
        ui::setInteraction(this);
    }
    ui::Answer message(QWidget* parent, const QString& text, const QString& caption, ui::Icon icon, ui::Buttons buttons) override
    {
        const ui::Answer answer = ScriptedInteraction::message(parent, text, caption, icon, buttons);
        if (showsMessages) {
            const QObject running;
            whenActive<QMessageBox>(&running, [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                       [this](QMessageBox* box) {
                           boxes.push_back(framed(box));
                           box->buttons().constFirst()->click();
                       });
            desktop_->message(parent, text, caption, icon, buttons);
        }
        return answer;
    }
    int runModal(QDialog* dialog) override
    {
        modalClasses.push_back(QString::fromLatin1(dialog->metaObject()->className()));
        if (modalSteps.empty()) {
            ADD_FAILURE() << "a modal dialog nobody scripted: " << modalClasses.back().toStdString();
            return QDialog::Rejected;
        }
        const ModalStep step = modalSteps.front();
        modalSteps.pop_front();
        whenActive<QDialog>(dialog, [dialog] { return dialog; }, [step](QDialog* d) { step.act(d); });
        return dialog->exec();
    }

private:
    // From the modal run's own loop: `act` on the window that `find` answers once the manager
    // has given that window the keyboard (Qt counts a dialog active as soon as the window it
    // belongs to is). The run of `running` ends these waits.
    template <class W>
    static void whenActive(const QObject* running, std::function<W*()> find, std::function<void(W*)> act)
    {
        QTimer::singleShot(0, running, [find, act] {
            W* window = nullptr;
            if (QTest::qWaitFor([&] { return (window = find()) && QGuiApplication::focusWindow() == window->windowHandle(); }, 5000))
                act(window);
            else
                ADD_FAILURE() << "the window manager never gave the keyboard to " << (window ? window->metaObject()->className() : "the window");
        });
        QTimer::singleShot(10000, running, [find] {
            if (W* window = find(); window && window->isVisible()) {
                ADD_FAILURE() << window->metaObject()->className() << " stayed open";
                window->close();
            }
        });
    }

    ui::Interaction* desktop_;
};

// The main window maximised for the administrator on the test program's own X display under
// a window manager (openbox unless the test names another), as a shop keeps it, on 2026-12-13.
// Keys go where the focus is.
class OnScreen : public MainWindowFixture {
protected:
    virtual QString windowManager() const { return QStringLiteral("openbox"); }
    void SetUp() override
    {
        if (const std::string missing = screenMissing(windowManager()); !missing.empty())
            GTEST_SKIP() << missing;
        Clock::set(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
        MainWindowFixture::SetUp();
        // Maximised before it is shown, as the program starts.
        createMainFor(Schema::Administrator);
        ui::maximize(*Fmain1);
        Fmain1->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Fmain1));
        // The manager maximises it in its own time, and the program lays itself out at that size.
        ASSERT_TRUE(QTest::qWaitFor([] { return fillsWorkingArea(Fmain1); }, 5000)) << "the manager never maximised the main window";
        QCoreApplication::sendPostedEvents();
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        Clock::set({});
    }

    void menu(const char* item) { main->findChild<QAction*>(QLatin1String(item))->trigger(); }
    // Keys go to the widget that has the keyboard, as the keyboard's and the scanner's do, once
    // the window manager has given it back after a window closed (a moment a cashier never
    // notices).
    static QWidget* focus()
    {
        (void)QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 3000);
        QWidget* w = QApplication::focusWidget();
        EXPECT_NE(w, nullptr) << "no field has the keyboard";
        return w ? w : QApplication::activeWindow();
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        if (QWidget* w = focus())
            QTest::keyClick(w, key, modifiers);
    }
    static void type(const QString& text)
    {
        if (QWidget* w = focus())
            QTest::keyClicks(w, text);
    }
    static void scan(const QString& code)
    {
        type(code);
        press(Qt::Key_Return);
    }
    QMdiSubWindow* activeFrame() { return ui::ChildForm::area()->activeSubWindow(); }

};
