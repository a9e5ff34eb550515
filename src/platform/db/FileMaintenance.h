#pragma once
#include "DbError.h"
#include <QString>
#include <QStringList>
#include <memory>

// Work on a whole database file through the engine, for backing it up, putting other
// content in its place and compacting it, while other programs may have it open.
namespace FileMaintenance {

class Handle;

// The work would hold more memory than the machine has free: refused before it began.
class NotEnoughMemory : public DbError {
public:
    using DbError::DbError;
};

// Another connection has the file open, so it cannot be held alone.
class FileInUse : public DbError {
public:
    explicit FileInUse(const DbError& busy) : DbError(busy) {}
};

// Throws DbError unless `file` opens with the key, passes the engine's quick check (which reads
// every page in use, each authenticated under the key, and the structure of every table and
// index) and holds every table named. The file is opened read-only.
void verify(const QString& file, const QString& password, const QStringList& tables = {});

// Writes a consistent snapshot of the database `file` to `target`, replacing it, while other
// connections may go on writing: copied by the engine in one read transaction into a new file
// beside `target` (recorded beside `file` first, for removeScratchCopies), made a rollback-journal
// file, checked, and only then moved into place with no companion file of an earlier `target`
// left beside it. Throws DbError; `target` is then as it was and nothing else is left behind.
void snapshot(const QString& file, const QString& password, const QString& target);

// Removes the scratch copies that snapshots of the database `file` were writing when they were
// cut off (a killed program, a power cut), wherever their targets lie. Only while no program
// is on the file: a snapshot running meanwhile would lose its copy. A copy on a disk that is
// not there now is left for a later call.
void removeScratchCopies(const QString& file);

// Removes a file with its journal, log and shared-memory files; answers whether none is left.
bool removeWithCompanions(const QString& file);

// A connection that has the database file to itself: taking the hold empties the write-ahead
// log into the file and switches to a rollback journal, which the engine allows only while no
// other connection has the file open; until the hold ends nobody else can read or write it.
// Held, the file goes back to write-ahead logging, with the log's index in this process alone.
class ExclusiveHold {
public:
    // Throws FileInUse while another connection has the file open, DbError on other failures.
    ExclusiveHold(const QString& file, const QString& password);
    ~ExclusiveHold();
    ExclusiveHold(const ExclusiveHold&) = delete;
    ExclusiveHold& operator=(const ExclusiveHold&) = delete;

    // Puts a compacted copy of the held content in its place: exported by the engine, packed
    // page by page, into a copy in this process's memory, which must pass the check of verify
    // with `tables` before it is copied over the held content in one transaction of the engine;
    // a failure, or the process ending part-way, leaves the old content. Nothing of the copy is
    // written to a disk. Meanwhile memory holds every page in use of the file, and as many of
    // the file's own pages as half of the rest free allows, which the copy is then faster
    // written over: throws NotEnoughMemory before anything begins when the machine has not the
    // copy's pages free.
    void compact(const QStringList& tables);
    // Replaces the whole held content with that of the database `source` (same password), read
    // where it lies, once `source` passes verify with `tables`, in one transaction of the engine
    // that commits nothing before the check has passed, whatever the size of `source` (a large
    // one is checked while it is copied): a failure, or the process ending part-way, leaves the
    // old content. Keeps as many of the pages written in memory meanwhile as half of what the
    // machine has free allows, which makes it faster; throws NotEnoughMemory before anything
    // begins when not even the engine's small caches are free.
    void replaceContent(const QString& source, const QStringList& tables);

private:
    void backToWriteAheadLog();
    // Lets the held connection keep up to `pages` pages of `pageSize` bytes in memory, as many as
    // half of what the machine has free beyond `taken` allows.
    void keepInMemory(qint64 pages, qint64 pageSize, qint64 taken);
    // The removals and renames made in the file's folder so far are on the disk; throws DbError.
    void syncFolder();

    QString password_;
    std::unique_ptr<Handle> handle_;
};

}
