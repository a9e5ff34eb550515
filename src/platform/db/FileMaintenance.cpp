#include "FileMaintenance.h"
#include "Connection.h"
#include "FolderChanges.h"
#include "Sql.h"
#include "platform/device/FreeMemory.h"
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <algorithm>
#include <chrono>
#include <future>
#include <optional>
#include <utility>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

namespace FileMaintenance {

namespace {

// How long a statement waits for another connection's brief lock before it gives up.
constexpr int LockWaitMs = 3000;

// A failure on `file`: another connection holding it is told apart from the rest.
[[noreturn]] void fail(const DbError& e, const QString& file)
{
    if (e.kind() == DbError::Kind::Busy)
        throw FileInUse(e);
    throw DbError(QStringLiteral("数据库文件“%1”：%2").arg(file, e.message()), e.kind());
}

[[noreturn]] void fail(sqlite3* db, const QString& file) { fail(DbError::fromEngine(db), file); }

// What the engine keeps in memory for each page it holds beside the page itself (its headers in
// the page cache and the allocator's share: some 300 bytes), with room to spare.
constexpr qint64 PageOverhead = 512;

// The memory work that keeps `pages` pages of `pageSize` bytes takes.
qint64 memoryFor(qint64 pages, qint64 pageSize)
{
    // Beside the pages: the connections with their statements and small caches.
    constexpr qint64 Beside = qint64(16) << 20;
    return pages * (pageSize + PageOverhead) + Beside;
}

// Refuses, before it begins, work that would keep `pages` pages of `pageSize` bytes in memory
// beyond what the machine has free: the system would otherwise end the program part-way.
void needMemory(qint64 pages, qint64 pageSize)
{
    const qint64 needed = memoryFor(pages, pageSize);
    const qint64 free = FreeMemory::available();
    const auto mib = [](qint64 bytes) { return (bytes + (qint64(1) << 20) - 1) >> 20; };
    if (needed > free)
        throw NotEnoughMemory(QStringLiteral("可用内存不足：需要约%1 MB，现在只有%2 MB可用。请关闭其他程序后再试一次。").arg(mib(needed)).arg(mib(free)));
}

}

// A connection of its own to one file, closed with its scope.
class Handle {
public:
    // Opens `file`, which must exist, keyed with `password`, and reads its schema: a wrong
    // key or a file of another kind fails here. The lock wait is set before anything is read.
    // The connection closes with the handle, also when the read of the schema refuses the file.
    Handle(const QString& file, const QString& password, Connection::Access access) : file_(file), db_(open(file, password, access))
    {
        exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    }

    sqlite3* db() const { return db_.get(); }
    const QString& file() const { return file_; }
    void close() { db_.reset(); }

    void exec(const QString& sql)
    {
        try {
            Connection::run(db(), sql);
        } catch (const DbError& e) {
            fail(e, file_);
        }
    }
    // The first column of the first row of a statement ("" without a row).
    QString text(const QString& sql)
    {
        try {
            return Connection::firstValue(db(), sql);
        } catch (const DbError& e) {
            fail(e, file_);
        }
    }

private:
    static sqlite3* open(const QString& file, const QString& password, Connection::Access access)
    {
        try {
            return Connection::openKeyed(file, password, LockWaitMs, access);
        } catch (const DbError& e) {
            fail(e, file);
        }
    }
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };

    QString file_;
    std::unique_ptr<sqlite3, Closer> db_;
};

namespace {

// Copies every page of `from` over `to` in one step: one read transaction on `from`, so a
// consistent snapshot, and one write transaction on `to`, so all of it or nothing.
void copyPages(Handle& from, Handle& to)
{
    // Either failure is left on the connection written to.
    sqlite3_backup* backup = sqlite3_backup_init(to.db(), "main", from.db(), "main");
    if (!backup)
        fail(to.db(), to.file());
    const int stepped = sqlite3_backup_step(backup, -1);
    if (sqlite3_backup_finish(backup) != SQLITE_OK || stepped != SQLITE_DONE)
        fail(to.db(), to.file());
}

// The pages a step of a copy beside its check copies: the check, once done, ends the copy
// within a step.
constexpr int PagesAStep = 4096;

// Copies every page of `from` (more than PagesAStep, read in a read transaction that lasts
// until the copy ends) over `to` in one write transaction on `to`, which commits only once
// `checked` is ready and holds no failure: otherwise the transaction is given up and `to` keeps
// its content. A failure of the check ends the copy as soon as it is known.
void copyPagesOnceChecked(Handle& from, Handle& to, std::future<void>& checked)
{
    struct Backup {
        sqlite3_backup* b;
        int finish() { return sqlite3_backup_finish(std::exchange(b, nullptr)); }
        // Before the last step has run this gives up everything written to `to`.
        ~Backup() { finish(); }
    } backup{sqlite3_backup_init(to.db(), "main", from.db(), "main")};
    if (!backup.b)
        fail(to.db(), to.file());
    // The step that copies the last page commits, whatever it was asked for. A first step of no
    // page learns how many there are, and commits only a source of none, which this is not:
    // each step after leaves a page to copy until the check has passed.
    bool passed = false;
    int stepped = sqlite3_backup_step(backup.b, 0);
    while (stepped == SQLITE_OK && sqlite3_backup_remaining(backup.b) > 1) {
        if (!passed && checked.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            checked.get();
            passed = true;
        }
        stepped = sqlite3_backup_step(backup.b, std::min(PagesAStep, sqlite3_backup_remaining(backup.b) - 1));
    }
    if (stepped != SQLITE_OK)
        fail(to.db(), to.file());
    if (!passed)
        checked.get();
    stepped = sqlite3_backup_step(backup.b, -1);
    if (backup.finish() != SQLITE_OK || stepped != SQLITE_DONE)
        fail(to.db(), to.file());
}

// The number a pragma of the file answers.
qint64 number(Handle& file, const QString& pragma) { return file.text(pragma).toLongLong(); }
qint64 pageSize(Handle& file) { return number(file, QStringLiteral("PRAGMA page_size")); }

void check(Handle& file, const QStringList& tables)
{
    // Every page of the file carries a code of its content under the key, so a page changed by
    // even one byte is refused as it is read. The quick check reads each page of every table,
    // index and overflow chain and of the free list's structure once, and finds any page that
    // belongs nowhere; a free page's content is never read, it is written over when used again.
    // The full check would look every row up in each index on top, reading the file over and
    // over, which finds nothing more on a file whose pages are all as the engine wrote them.
    const QString result = file.text(QStringLiteral("PRAGMA quick_check"));
    if (result != QStringLiteral("ok"))
        throw DbError(QStringLiteral("数据库文件“%1”已损坏：%2").arg(file.file(), result));
    for (const QString& table : tables)
        if (file.text(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=") + Sql::quote(table)) == QStringLiteral("0"))
            throw DbError(QStringLiteral("数据库文件“%1”中没有表%2。").arg(file.file(), table));
}

// The journal, log and shared-memory files the engine keeps beside a database file.
QStringList companions(const QString& file)
{
    return {file + QStringLiteral("-journal"), file + QStringLiteral("-wal"), file + QStringLiteral("-shm")};
}

// A record of a snapshot's scratch copy: the database file's name, this mark and six letters,
// beside it; it names the copy on one line.
const QString recordMark = QStringLiteral(".scratch-");

// A snapshot's scratch copy beside `target`, wherever the user chose to put it, recorded beside
// the database `file` before it is made: a copy cut off by a killed program or a power cut is
// found again there, not only in the folders a backup goes to by default.
class ScratchCopy {
public:
    ScratchCopy(const QString& file, const QString& target)
    {
        static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        path = target + QLatin1Char('.');
        for (int i = 0; i < 6; ++i)
            path += QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)]);
        record(file);
        QFile copy(path);
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            forget();
            throw DbError(QStringLiteral("无法创建文件“%1”。").arg(path));
        }
    }
    // Once the copy is moved into place or removed.
    void forget() { FolderChanges::remove({record_}); }

    QString path;

private:
    // On the disk (the record and its name in the folder) before the copy exists.
    void record(const QString& file)
    {
        QTemporaryFile record(file + recordMark + QStringLiteral("XXXXXX"));
        record.setAutoRemove(false);
        const QByteArray line = QFile::encodeName(QFileInfo(path).absoluteFilePath()) + '\n';
        const bool written = record.open() && record.write(line) == line.size() && record.flush() && ::fsync(record.handle()) == 0;
        record_ = record.fileName();
        record.close();
        if (!written || !FolderChanges::sync(QFileInfo(file).absolutePath())) {
            forget();
            throw DbError(QStringLiteral("无法在数据库文件“%1”旁写入记录。").arg(file));
        }
    }
    QString record_;
};

}

void removeScratchCopies(const QString& file)
{
    const QDir folder = QFileInfo(file).absoluteDir();
    for (const QString& name : folder.entryList({QFileInfo(file).fileName() + recordMark + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        QFile record(folder.filePath(name));
        const QByteArray line = record.open(QIODevice::ReadOnly) ? record.readAll() : QByteArray();
        record.close();
        // A record cut off while it was written names no copy: none was made yet.
        const QString copy = line.endsWith('\n') ? QFile::decodeName(line.chopped(1)) : QString();
        // A copy on a disk that is not there now waits for a start that finds it.
        if (!copy.isEmpty() && !QFileInfo(copy).absoluteDir().exists())
            continue;
        if (copy.isEmpty() || removeWithCompanions(copy))
            record.remove();
    }
}

void verify(const QString& file, const QString& password, const QStringList& tables)
{
    Handle h(file, password, Connection::Access::ReadOnly);
    check(h, tables);
}

bool removeWithCompanions(const QString& file) { return FolderChanges::remove(QStringList{file} + companions(file)); }

void snapshot(const QString& file, const QString& password, const QString& target)
{
    // Renaming a new file over the database itself would pull it away from under every
    // connection that has it open.
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() && targetInfo.canonicalFilePath() == QFileInfo(file).canonicalFilePath())
        throw DbError(QStringLiteral("备份文件不能是数据库文件“%1”本身。").arg(file));
    ScratchCopy scratch(file, target);
    const QString& copy = scratch.path;
    // Readable by whoever may read the database, not only by the owner of a scratch file.
    QFile::setPermissions(copy, QFile::permissions(file));
    try {
        {
            Handle from(file, password, Connection::Access::ReadWrite);
            Handle to(copy, password, Connection::Access::ReadWrite);
            copyPages(from, to);
            // The copied first page carries the write-ahead-log mark of the database: a backup
            // is one self-contained file, so it goes back to a rollback journal.
            if (to.text(QStringLiteral("PRAGMA journal_mode = DELETE")) != QStringLiteral("delete"))
                throw DbError(QStringLiteral("无法设置文件“%1”的日志方式。").arg(copy));
        }
        Handle written(copy, password, Connection::Access::ReadOnly);
        check(written, {});
        if (written.text(QStringLiteral("PRAGMA journal_mode")) != QStringLiteral("delete"))
            throw DbError(QStringLiteral("文件“%1”仍是预写日志方式。").arg(copy));
        written.close();
        // A journal or log left by an earlier file of that name would be read into the backup:
        // they are gone for sure before the copy takes the place of that file in one rename, so
        // a power cut leaves the earlier backup or this one, and this one once it is shown made.
        if (!FolderChanges::remove(companions(target)) || !FolderChanges::rename(copy, target))
            throw DbError(QStringLiteral("无法写入文件“%1”。").arg(target));
    } catch (...) {
        if (removeWithCompanions(copy))
            scratch.forget();
        throw;
    }
    scratch.forget();
}

ExclusiveHold::ExclusiveHold(const QString& file, const QString& password)
    : password_(password), handle_(std::make_unique<Handle>(file, password, Connection::Access::ReadWrite))
{
    try {
        handle_->exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
        // Leaving write-ahead logging takes the file's exclusive lock at once (refused while any
        // other connection has the file open), empties the log into the file and removes it.
        if (handle_->text(QStringLiteral("PRAGMA journal_mode = DELETE")) != QStringLiteral("delete"))
            throw DbError(QStringLiteral("无法设置数据库文件“%1”的日志方式。").arg(file));
        // The emptied log is gone for sure: kept by a power cut once new content is in the
        // file, its old pages would be played back over it at the next open.
        syncFolder();
        // A file that was in rollback mode already is taken here, once the transaction of
        // another connection ends; in exclusive locking mode the lock then stays.
        handle_->exec(QStringLiteral("BEGIN EXCLUSIVE; COMMIT"));
        // New content goes to the write-ahead log, is committed there in one step and then
        // copied into the file as it is, where a rollback journal would first read, decrypt and
        // write away every old page. The file stays held alone: in exclusive locking mode the
        // log's index is kept in this process's memory. Should the process end part-way,
        // whoever opens the file next finds either an uncommitted log, which is ignored, or the
        // committed one, which is copied in before anything is read.
        if (handle_->text(QStringLiteral("PRAGMA journal_mode = WAL")) != QStringLiteral("wal"))
            throw DbError(QStringLiteral("无法设置数据库文件“%1”的日志方式。").arg(file));
        // The rollback journal each switch wrote and removed is gone for sure before the log
        // takes new content: kept by a power cut beside a file the log was folded into, the
        // journal would be played back over the new content at the next open.
        syncFolder();
        // The log is folded into the file only when the hold ends, once its name is sure too.
        handle_->exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
    } catch (...) {
        backToWriteAheadLog();
        throw;
    }
}

ExclusiveHold::~ExclusiveHold()
{
    backToWriteAheadLog();
    // The close folds the log into the file, over pages only the log then holds: the log's
    // name is on the disk first. Then it removes the log: settled on the disk too before the
    // file is opened again.
    const QString folder = QFileInfo(handle_->file()).absolutePath();
    FolderChanges::sync(folder);
    handle_->close();
    FolderChanges::sync(folder);
}

void ExclusiveHold::syncFolder()
{
    if (!FolderChanges::sync(QFileInfo(handle_->file()).absolutePath()))
        throw DbError(QStringLiteral("无法写入数据库文件“%1”所在的文件夹。").arg(handle_->file()));
}

void ExclusiveHold::keepInMemory(qint64 pages, qint64 pageSize, qint64 taken)
{
    // Pages the held connection reads or writes stay in memory until the hold ends: the compacted
    // pages are written over pages the export has read already, each decrypted once, and the
    // new pages are written to the log at once at the commit. Pages that do not fit go to the
    // log one by one as the cache fills, and every page read after looks for itself through the
    // log's index, which grows with them: slower the more there are, but the machine keeps half
    // of the memory it has free.
    const qint64 room = (FreeMemory::available() - taken) / 2 / (pageSize + PageOverhead);
    constexpr qint64 ReadBesides = 2000;
    handle_->exec(QStringLiteral("PRAGMA cache_size = %1").arg(std::clamp<qint64>(room, 0, pages) + ReadBesides));
}

void ExclusiveHold::backToWriteAheadLog()
{
    // Done while the file is still held, before anyone else opens it. Should it fail, the file
    // stays a rollback-journal file, which every connection still opens and switches itself.
    sqlite3_exec(handle_->db(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
}

void ExclusiveHold::compact(const QStringList& tables)
{
    Handle& h = *handle_;
    // The compacted copy holds every page in use of the file, in this process's memory.
    const qint64 pages = number(h, QStringLiteral("PRAGMA page_count")), size = pageSize(h);
    const qint64 inUse = pages - number(h, QStringLiteral("PRAGMA freelist_count"));
    needMemory(inUse, size);
    keepInMemory(pages, size, memoryFor(inUse, size));
    const int version = h.text(QStringLiteral("PRAGMA main.user_version")).toInt();
    // A database in this process's memory, shared by its name with a second connection, which
    // copies it back: the engine copies pages only between two connections. Keyed, it takes the
    // file's page size and the room each page keeps for its code, so its pages fit the file's;
    // being in memory, none of them is ever encrypted or written anywhere.
    const QString copy = QStringLiteral("file:torvane-compacted-%1?mode=memory&cache=shared").arg(QRandomGenerator::system()->generate64());
    h.exec(QStringLiteral("ATTACH DATABASE %1 AS compacted KEY %2").arg(Sql::quote(copy), Sql::quote(password_)));
    std::optional<Handle> compacted;
    try {
        h.exec(QStringLiteral("BEGIN; SELECT sqlcipher_export('compacted'); PRAGMA compacted.user_version = %1; COMMIT").arg(version));
        // Opened before the copy is detached, which would otherwise let it go. Without a key of
        // its own: the copy keeps the one it was attached with.
        compacted.emplace(copy, QString(), Connection::Access::ReadWrite);
    } catch (...) {
        if (!sqlite3_get_autocommit(h.db()))
            sqlite3_exec(h.db(), "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_exec(h.db(), "DETACH DATABASE compacted", nullptr, nullptr, nullptr);
        throw;
    }
    h.exec(QStringLiteral("DETACH DATABASE compacted"));
    // Checked before it is copied back rather than beside it: both would read through the one
    // cache the two connections share, in turns. From memory the check decrypts nothing.
    check(*compacted, tables);
    copyPages(*compacted, h);
}

void ExclusiveHold::replaceContent(const QString& source, const QStringList& tables)
{
    // The held file is its own content already: opened a second time it would only wait for
    // the hold. It is checked as any other source.
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(handle_->file()).canonicalFilePath()) {
        check(*handle_, tables);
        return;
    }
    Handle from(source, password_, Connection::Access::ReadOnly);
    // One read transaction for the copy, begun before the check, whose pages are the pages checked.
    from.exec(QStringLiteral("BEGIN; SELECT count(*) FROM sqlite_master"));
    const qint64 pages = number(from, QStringLiteral("PRAGMA page_count"));
    const qint64 size = pageSize(from);
    needMemory(0, size);
    keepInMemory(pages, size, memoryFor(0, size));
    // A source that a step or two copies (none at all: its first step commits an empty file) is
    // checked whole before. So is one in write-ahead logging, which another program may commit
    // to between the start of two reads: the check reads it in the copy's own read transaction.
    if (pages <= PagesAStep || from.text(QStringLiteral("PRAGMA journal_mode")) == QStringLiteral("wal")) {
        check(from, tables);
        copyPages(from, *handle_);
    } else {
        // Otherwise the check reads every page on a connection of its own while the pages are
        // copied, and the copy commits only once the check has passed: the copy's read lock
        // keeps every writer out until both have read the source.
        std::future<void> checked = std::async(std::launch::async, [&] {
            Handle h(source, password_, Connection::Access::ReadOnly);
            check(h, tables);
        });
        copyPagesOnceChecked(from, *handle_, checked);
    }
    from.exec(QStringLiteral("COMMIT"));
}

}
