/*
 * Runs an Xvfb server and a window manager as child processes of the test program, and reads or
 * sets window properties through xprop. The constructor starts the server, then openbox; any
 * failure records a reason and ends whatever had already started. The file-level instance pointer
 * lets the free property functions reach the running screen, and they answer empty or false while
 * it is absent or down.
 */
#include "RealScreen.h"
#include <QByteArray>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Set by the constructor and cleared by the destructor; windowProperty and setWindowProperty read
// it.
RealScreen* instance = nullptr;

// Starts a program with its output thrown away; it ends with the test program at the latest.
pid_t spawn(const QString& path, const QStringList& arguments, const QString& display = {}, int keepOpen = -1)
{
    // The arguments and the display are converted before fork, so the child only uses memory
    // already prepared; argv points into these byte arrays, which must live until execv.
    std::vector<QByteArray> args{path.toLocal8Bit()};
    for (const QString& a : arguments)
        args.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const QByteArray displayVar = display.toLocal8Bit();
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int nothing = ::open("/dev/null", O_RDWR);
    ::dup2(nothing, 0);
    ::dup2(nothing, 1);
    ::dup2(nothing, 2);
    // The child inherits no pipe or socket of the test program except keepOpen, the descriptor
    // that Xvfb's -displayfd writes to.
    for (int fd = 3; fd < 256; ++fd)
        if (fd != keepOpen)
            ::close(fd);
    if (!displayVar.isEmpty())
        ::setenv("DISPLAY", displayVar.constData(), 1);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

// Terminates and reaps a child. The pid is reset to 0, so a second call, as stop after manageWith,
// does nothing.
void end(pid_t& pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    pid = 0;
}

// Runs a shell command and returns its standard output, trimmed; empty when popen fails.
QString output(const QString& command)
{
    QString out;
    if (FILE* p = ::popen(command.toLocal8Bit().constData(), "r")) {
        char buffer[4096];
        while (const size_t n = ::fread(buffer, 1, sizeof buffer, p))
            out += QString::fromLocal8Bit(buffer, qsizetype(n));
        ::pclose(p);
    }
    return out.trimmed();
}

}

RealScreen::RealScreen()
{
    instance = this;
    // A manager is tried only on a started server; any reason set here makes up() false, and stop
    // then ends what did start.
    if (startServer()) {
        if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
            reason_ = QStringLiteral("xprop is not installed (scripts/setup installs x11-utils)");
        else
            reason_ = manageWith(QStringLiteral("openbox"));
    }
    if (!up())
        stop();
}

RealScreen::~RealScreen()
{
    stop();
    instance = nullptr;
}

RealScreen* RealScreen::current() { return instance; }

bool RealScreen::startServer()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        reason_ = QStringLiteral("Xvfb is not installed (scripts/setup installs it)");
        return false;
    }
    // The server picks a free display and writes its number once it accepts clients.
    int ready[2];
    if (::pipe(ready) != 0) {
        reason_ = QStringLiteral("no pipe for Xvfb");
        return false;
    }
    server_ = spawn(xvfb, {QStringLiteral("-displayfd"), QString::number(ready[1]), QStringLiteral("-screen"),
                           QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                    {}, ready[1]);
    ::close(ready[1]);
    // Characters are read until a newline; each poll waits at most 20 s, and end of file or a read
    // error stops early. For example "42\n" gives the display ":42".
    QByteArray number;
    pollfd wait{ready[0], POLLIN, 0};
    while (::poll(&wait, 1, 20000) > 0) {
        char c;
        if (::read(ready[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    ::close(ready[0]);
    if (number.isEmpty()) {
        reason_ = QStringLiteral("Xvfb did not start");
        return false;
    }
    display_ = QLatin1Char(':') + QString::fromLatin1(number);
    return true;
}

QString RealScreen::manageWith(const QString& manager)
{
    // Asking for the manager already running returns at once without restarting it.
    if (manager == managerName_)
        return {};
    end(manager_);
    managerName_.clear();
    const QString path = QStandardPaths::findExecutable(manager);
    if (path.isEmpty())
        return manager + QStringLiteral(" is not installed (scripts/setup installs it)");
    // The manager announces itself by name on the window the root names once it manages the
    // screen (the one before may have left the root naming its window, now gone). A server busy
    // with other tests may turn a first connection away: the manager is started again then.
    QElapsedTimer starting;
    starting.start();
    while (starting.elapsed() < 30000) {
        // A manager not yet started, or one that has exited (waitpid with WNOHANG reaps it and
        // returns its pid), is spawned again; each round waits 50 ms, for up to 30 s in all.
        if (manager_ <= 0 || ::waitpid(manager_, nullptr, WNOHANG) == manager_)
            manager_ = spawn(path, {QStringLiteral("--sm-disable")}, display_);
        // The window id is the last word of xprop's answer, taken by section(' ', -1), e.g.
        // "0x400001" from "window id # 0x400001".
        const QString check = output(QStringLiteral("xprop -display %1 -root _NET_SUPPORTING_WM_CHECK 2>/dev/null").arg(display_));
        if (check.contains(QStringLiteral("window id"))
            && output(QStringLiteral("xprop -display %1 -id %2 _NET_WM_NAME 2>/dev/null").arg(display_, check.section(QLatin1Char(' '), -1)))
                   .contains(QLatin1Char('"') + manager + QLatin1Char('"'), Qt::CaseInsensitive)) {
            managerName_ = manager;
            return {};
        }
        QThread::msleep(50);
    }
    // After 30 s the last manager started is ended, so no half-started one stays on the display.
    end(manager_);
    return manager + QStringLiteral(" did not start on ") + display_;
}

void RealScreen::stop()
{
    end(manager_);
    end(server_);
}

QString windowProperty(unsigned long window, const char* property)
{
    if (!instance || !instance->up())
        return {};
    return output(QStringLiteral("xprop -display %1 -id %2 %3 2>/dev/null")
                      .arg(instance->display(), QString::number(window), QLatin1String(property)));
}

bool setWindowProperty(unsigned long window, const char* property, const char* format, const QString& value)
{
    if (!instance || !instance->up())
        return false;
    // The value is wrapped in single quotes for the shell; success means xprop exited with status
    // 0.
    const QString command = QStringLiteral("xprop -display %1 -id %2 -f %3 %4 -set %3 '%5' >/dev/null 2>&1")
                                .arg(instance->display(), QString::number(window), QLatin1String(property), QLatin1String(format), value);
    return ::system(command.toLocal8Bit().constData()) == 0;
}
