/*
 * Renames and removes files and then fsyncs the folders they changed, telling an optional watcher
 * just before each step; remove syncs each changed folder once, after all its removals.
 */
#include "FolderChanges.h"
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace FolderChanges {

namespace {

// Set by watch; while null, nobody is told.
Watcher* watcher = nullptr;

QString folderOf(const QString& file) { return QFileInfo(file).absolutePath(); }

}

void watch(Watcher* w) { watcher = w; }

bool sync(const QString& folder)
{
    if (watcher)
        watcher->syncing(folder);
    // A folder opened read-only as a directory gives a descriptor that fsync can flush; if it
    // cannot be opened, the answer is false.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool rename(const QString& from, const QString& to)
{
    if (watcher)
        watcher->renaming(from, to);
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return false;
    // Within one folder, or across two: both then hold a change.
    return sync(folderOf(to)) && (folderOf(from) == folderOf(to) || sync(folderOf(from)));
}

bool remove(const QStringList& files)
{
    bool removed = true;
    QSet<QString> changed;
    for (const QString& file : files) {
        // A file already absent counts as removed, and its folder is not synced for it.
        if (!QFileInfo::exists(file))
            continue;
        if (watcher)
            watcher->removing(file);
        if (QFile::remove(file))
            changed.insert(folderOf(file));
        else
            removed = false;
    }
    for (const QString& folder : changed)
        removed = sync(folder) && removed;
    return removed;
}

}
