#pragma once
#include <QString>
#include <sys/types.h>

// An X display of the test program's own with a window manager on it, for what only a real
// screen shows: focus handed back by the window manager, maximised windows, window titles
// and the buttons of their frames. It lives for the whole test program: Xvfb on a display
// number it picks itself (so that test programs run side by side), openbox over it until a
// test asks for another manager. When either cannot be started the program runs offscreen
// and `reason` says why.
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

    // Puts `manager` ("openbox", "metacity") in charge of the display, ending the one before
    // unless it is that one. Answers why it cannot, or nothing once the manager runs.
    QString manageWith(const QString& manager);

    // The one instance of the running test program (nullptr outside a screen test program).
    static RealScreen* current();

private:
    bool startServer();
    void stop();

    pid_t server_ = 0, manager_ = 0;
    QString display_, reason_, managerName_;
};

// The text of one property of an X window, as the window manager sees it (xprop's words).
QString windowProperty(unsigned long window, const char* property);
// Sets a property of an X window as another program does, in xprop's words (`format` "32cccc":
// four numbers): for a stand-in panel that keeps its place on the screen. Answers whether it was set.
bool setWindowProperty(unsigned long window, const char* property, const char* format, const QString& value);
