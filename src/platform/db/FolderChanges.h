#pragma once
#include <QString>
#include <QStringList>

// Renames and removals of the files that decide what the next open of a database finds (the
// file, its journal and log, a backup and its scratch copy): each is on the disk, its folder
// synced, when it answers. Unsynced, a power cut may keep a later change of a folder and lose
// an earlier one, such as a journal's removal, which the next open would then play back.
namespace FolderChanges {

// Renames `from` to `to`, replacing a file of that name in one step: a power cut leaves the
// one or the other. Answers whether it was made and synced.
bool rename(const QString& from, const QString& to);
// Removes the files that are there; answers whether none of them is left and the removals are
// synced.
bool remove(const QStringList& files);
// Syncs `folder` itself: the creations, renames and removals made in it are on the disk.
bool sync(const QString& folder);

// A test's record of these changes: told of each just before it is made.
class Watcher {
public:
    virtual ~Watcher() = default;
    virtual void renaming(const QString& from, const QString& to) = 0;
    virtual void removing(const QString& file) = 0;
    virtual void syncing(const QString& folder) = 0;
};
// nullptr stops it.
void watch(Watcher* watcher);

}
