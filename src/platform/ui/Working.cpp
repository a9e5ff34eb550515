#include "Working.h"
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <exception>
#include <thread>

namespace ui {

namespace {

// The busy cursor over every window, the user's input dropped and no window closed, for as
// long as it lives.
class Busy : public QObject {
public:
    Busy()
    {
        qApp->installEventFilter(this);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Busy() override
    {
        QApplication::restoreOverrideCursor();
        qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return true;
        case QEvent::Close:
            event->ignore();   // the window stays open
            return true;
        default:
            return false;
        }
    }
};

}

void whileWorking(const std::function<void()>& work)
{
    Busy busy;
    QEventLoop loop;
    std::exception_ptr failure;
    std::jthread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        // Queued: runs in the loop's thread, also when the work ended before the loop began.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();   // a jthread: joined as well should the loop end by an exception
    if (failure)
        std::rethrow_exception(failure);
}

}
