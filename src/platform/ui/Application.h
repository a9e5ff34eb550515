#pragma once
#include <QApplication>

namespace ui {

// The program's application object. Handlers show their own failures (ui::guard in
// Handler.h); an exception that still reaches the event loop is a fault of the program: it is
// reported as one (a critical message, which fails a test) and shown in the error box, and the
// program goes on.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}
