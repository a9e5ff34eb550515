/*
 * Sleeps the calling thread with QThread::msleep, unless a test has installed a replacement, which
 * is called instead.
 */
#include "Pause.h"
#include <QThread>

namespace {
std::function<void(int)> replacement;
}

namespace Pause {
void sleep(int milliseconds)
{
    if (replacement)
        replacement(milliseconds);
    else
        QThread::msleep(unsigned(milliseconds));
}

void replace(std::function<void(int milliseconds)> instead) { replacement = std::move(instead); }
}
