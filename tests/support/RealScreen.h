#pragma once
#include <QString>
#include <sys/types.h>

// An X display of the test program's own with a window manager on it, for what only a real
// screen shows: focus handed back by the window manager, maximised windows, window titles
// and the buttons of their frames. It lives for the whole test program: Xvfb on a display
// number it picks itself (so that test programs run side by side), openbox over it. When
// either cannot be started the program runs offscreen and `reason` says why.
class RealScreen {
public:
    RealScreen();
    ~RealScreen();
    RealScreen(const RealScreen&) = delete;
    RealScreen& operator=(const RealScreen&) = delete;

    bool up() const { return reason_.isEmpty(); }
    const QString& reason() const { return reason_; }
    // The display's name (":N").
    const QString& display() const { return display_; }

    // The one instance of the running test program (nullptr outside a screen test program).
    static RealScreen* current();

private:
    bool startServer();
    bool startWindowManager();
    void stop();

    pid_t server_ = 0, manager_ = 0;
    QString display_, reason_;
};

// The text of one property of an X window, as the window manager sees it (xprop's words).
QString windowProperty(unsigned long window, const char* property);
