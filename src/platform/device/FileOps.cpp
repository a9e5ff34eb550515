/*
 * Copies a file in 1 MiB blocks through QSaveFile, which writes beside the target and replaces it
 * only when commit succeeds. A failed read or a short write cancels the copy, so commit then
 * reports false.
 */
#include "FileOps.h"
#include <QFile>
#include <QSaveFile>

namespace FileOps {

bool copyFile(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    constexpr qint64 Chunk = 1 << 20;
    while (!source.atEnd()) {
        const QByteArray block = source.read(Chunk);
        if (block.isEmpty() && source.error() != QFileDevice::NoError) {
            target.cancelWriting();
            break;
        }
        if (target.write(block) != block.size()) {
            target.cancelWriting();
            break;
        }
    }
    return target.commit();
}

}
