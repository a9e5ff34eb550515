// The user of the end-to-end run. The test starts the built program with this library put into
// its process by the dynamic loader (LD_PRELOAD), so the program carries nothing for its tests;
// from inside, the library works the program's windows with keys and clicks as a person would:
// it logs in, rings up one sale at the counter, takes the payment and quits. Each step waits
// for what the screen must show, then acts. A message box no step expects, or a step that
// never comes, ends the run at once with the reason on stderr. The program's clock stands on
// the sale's day (Clock::set is the program's own, exported to the loader).
#include "../Sale.h"
#include "platform/types/Clock.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

struct Step {
    const char* what;
    std::function<bool()> ready;
    std::function<void()> act;
};

[[noreturn]] void fail(const QString& why)
{
    std::fprintf(stderr, "e2e: FAILED: %s\n", why.toUtf8().constData());
    std::fflush(stderr);
    ::_exit(2);
}

// The modal dialog of that class in front, if it is.
QWidget* modal(const char* className)
{
    QWidget* w = QApplication::activeModalWidget();
    return w && w->inherits(className) && w->isVisible() ? w : nullptr;
}

QWidget* shown(const char* className)
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->inherits(className) && w->isVisible())
            return w;
    return nullptr;
}

template <class T = QWidget> T* component(QWidget* window, const char* name)
{
    T* c = window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
    if (!c)
        fail(QStringLiteral("no component %1").arg(QLatin1String(name)));
    return c;
}

QMessageBox* messageBox(const QString& text)
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box && box->text() == text ? box : nullptr;
}

void press(QMessageBox* box, const QString& caption)
{
    for (QAbstractButton* b : box->buttons())
        if (b->text() == caption) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    fail(QStringLiteral("no button %1 on \"%2\"").arg(caption, box->text()));
}

QString text(const char* window, const char* name) { return component<QLineEdit>(shown(window), name)->text(); }

const QString ExitQuestion = QStringLiteral("确定要退出本系统吗？");
const QString BackupQuestion = QStringLiteral("退出时需要备份数据吗？");

const std::vector<Step>& steps()
{
    static const std::vector<Step> all = {
        {"the login", [] { return modal("TFdl1"); },
         [] {
             QWidget* login = modal("TFdl1");
             auto* names = component<QComboBox>(login, "ComboBox1");
             names->setCurrentIndex(names->findText(Sale::Operator));
             QTest::keyClicks(component(login, "Edit1"), Sale::Password);
             QTest::mouseClick(component(login, "SpeedButton1"), Qt::LeftButton);
         }},
        {"the main window", [] { return shown("TFmain1") && !QApplication::activeModalWidget(); },
         [] { QTest::mouseClick(component(shown("TFmain1"), "SpeedButton5"), Qt::LeftButton); }},
        // Enter in the empty salesperson field opens the employee picker.
        {"the counter screen", [] { return shown("TFtjxsd1"); },
         [] { QTest::keyClick(component(shown("TFtjxsd1"), "jsr"), Qt::Key_Return); }},
        {"the employee picker", [] { return modal("TFyg2"); },
         [] { QTest::mouseClick(component(modal("TFyg2"), "xuan"), Qt::LeftButton); }},
        // The scanner types the code and Enter: the line.
        {"the salesperson chosen", [] { return !QApplication::activeModalWidget() && text("TFtjxsd1", "jsr") == Sale::Salesperson; },
         [] {
             QWidget* code = component(shown("TFtjxsd1"), "txm");
             QTest::mouseClick(code, Qt::LeftButton);
             QTest::keyClicks(code, Sale::Code);
             QTest::keyClick(code, Qt::Key_Return);
         }},
        {"the line", [] { return text("TFtjxsd1", "E1") == QLatin1String("1") && text("TFtjxsd1", "E2") == Sale::Price; },
         [] { QTest::keyClick(component(shown("TFtjxsd1"), "txm"), Qt::Key_F7); }},
        // No receipt; paid in full.
        {"the checkout", [] { return modal("TFzhaoling1"); },
         [] {
             QWidget* checkout = modal("TFzhaoling1");
             auto* print = component<QCheckBox>(checkout, "CheckBox1");
             QTest::keyClick(print, Qt::Key_Space);
             if (print->isChecked())
                 fail(QStringLiteral("the receipt stays ticked"));
             QTest::mouseClick(component(checkout, "SpeedButton1"), Qt::LeftButton);
             QTest::keyClick(component(checkout, "zhifu"), Qt::Key_Return);
         }},
        {"the ticket stored", [] { return !QApplication::activeModalWidget() && text("TFtjxsd1", "E1") == QLatin1String("0"); },
         [] { shown("TFmain1")->close(); }},
        {"the exit question", [] { return messageBox(ExitQuestion); }, [] { press(messageBox(ExitQuestion), QStringLiteral("确定")); }},
        {"the backup question", [] { return messageBox(BackupQuestion); }, [] { press(messageBox(BackupQuestion), QStringLiteral("否")); }},
    };
    return all;
}

size_t at = 0;
QDeadlineTimer deadline;

void poll()
{
    // Armed first: the action below may run a dialog's own event loop, where polling goes on.
    QTimer::singleShot(50, poll);
    if (at == steps().size())
        return;
    const Step& step = steps()[at];
    if (step.ready()) {
        ++at;
        std::fprintf(stderr, "e2e: %s\n", step.what);
        step.act();
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        fail(QStringLiteral("message \"%1\" while waiting for %2").arg(box->text(), QLatin1String(step.what)));
    if (deadline.hasExpired())
        fail(QStringLiteral("waited too long for %1").arg(QLatin1String(step.what)));
}

void start()
{
    QMetaObject::invokeMethod(
        qApp, [] {
            Clock::set(Sale::Now);
            deadline = QDeadlineTimer(60000);
            poll();
        },
        Qt::QueuedConnection);
}

}

Q_COREAPP_STARTUP_FUNCTION(start)
