#include "Pause.h"
#include <QThread>

namespace Pause {
void sleep(int milliseconds) { QThread::msleep(unsigned(milliseconds)); }
}
