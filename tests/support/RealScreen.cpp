#include "RealScreen.h"
#include <QByteArray>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

RealScreen* instance = nullptr;

// Starts a program with its output thrown away; it ends with the test program at the latest.
pid_t spawn(const QString& path, const QStringList& arguments, const QString& display = {}, int keepOpen = -1)
{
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
    for (int fd = 3; fd < 256; ++fd)
        if (fd != keepOpen)
            ::close(fd);
    if (!displayVar.isEmpty())
        ::setenv("DISPLAY", displayVar.constData(), 1);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

void end(pid_t& pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    pid = 0;
}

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
    if (startServer())
        startWindowManager();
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

bool RealScreen::startWindowManager()
{
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty()) {
        reason_ = QStringLiteral("openbox is not installed (scripts/setup installs it)");
        return false;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty()) {
        reason_ = QStringLiteral("xprop is not installed (scripts/setup installs x11-utils)");
        return false;
    }
    manager_ = spawn(openbox, {QStringLiteral("--sm-disable")}, display_);
    // The manager announces itself on the root window once it manages the screen.
    for (int i = 0; i < 200; ++i) {
        if (output(QStringLiteral("xprop -display %1 -root _NET_SUPPORTING_WM_CHECK 2>/dev/null").arg(display_))
                .contains(QStringLiteral("window id")))
            return true;
        QThread::msleep(50);
    }
    reason_ = QStringLiteral("openbox did not start on ") + display_;
    return false;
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
