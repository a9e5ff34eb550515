/*
 * Reads MemAvailable from /proc/meminfo on every call unless set() has fixed a value. A line
 * "MemAvailable:  2048 kB" gives 2048 × 1024 = 2097152 bytes. When there is no readable file or
 * line, the largest qint64 is returned, so callers see no limit.
 */
#include "FreeMemory.h"
#include <QFile>
#include <limits>

namespace {
qint64 fixedBytes = -1;
}

namespace FreeMemory {

qint64 available()
{
    if (fixedBytes >= 0)
        return fixedBytes;
    QFile info(QStringLiteral("/proc/meminfo"));
    if (info.open(QIODevice::ReadOnly))
        for (QByteArray line = info.readLine(); !line.isEmpty(); line = info.readLine())
            if (line.startsWith("MemAvailable:")) {
                bool number = false;
                const qint64 kib = line.mid(13).trimmed().split(' ').value(0).toLongLong(&number);
                if (number)
                    return kib * 1024;
            }
    return std::numeric_limits<qint64>::max();
}

void set(qint64 bytes) { fixedBytes = bytes; }

}
