#pragma once
#include <QApplication>

namespace ui {

// The program's application object. An exception thrown by any event handler (a failed
// statement's DbError, or any other) is shown in the standard error box through
// ui::fail, and the program goes on: nothing fails silently and nothing crashes.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the exception in flight in the error box (call from a catch block).
void showCurrentException();

}
