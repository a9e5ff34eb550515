#include "StrayLog.h"
#include "Connection.h"
#include "DbError.h"
#include "FolderChanges.h"
#include "LogFrames.h"
#include "LogMark.h"
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>
#include <sqlcipher/sqlite3.h>
#include <optional>
#include <vector>

namespace StrayLog {

namespace {

// A page of the file as it lies on the disk (numbered from 1).
QByteArray filePage(QFile& db, quint32 page, int size)
{
    return db.seek(qint64(page - 1) * size) ? db.read(size) : QByteArray();
}

// Whether folding the log would change the file: the latest frame of a page is not the file's
// page byte for byte.
bool changesFile(const QString& file, LogFrames& log)
{
    QFile db(file);
    if (log.frames().empty() || !db.open(QIODevice::ReadOnly))
        return false;
    QHash<quint32, LogFrames::Frame> latest;
    for (const LogFrames::Frame& frame : log.frames())
        latest.insert(frame.page, frame);
    for (const LogFrames::Frame& frame : std::as_const(latest))
        if (filePage(db, frame.page, log.pageSize()) != log.content(frame))
            return true;
    return false;
}

enum class Owner { File, Other, Unsure };

// The first value of `sql` on the file as it lies, its log not read.
QString value(const QString& file, const QString& password, const char* sql)
{
    sqlite3* db = Connection::openKeyed(file, password, 0, Connection::Access::Untouched);
    try {
        const QString v = Connection::firstValue(db, QString::fromLatin1(sql));
        sqlite3_close_v2(db);
        return v;
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
}

// The identity a mark names as the file's when it was written: its first page read as the
// first page of a file of the size its commit left, none of whose other pages is read.
QString identityBefore(LogFrames& log, std::size_t mark, const QString& password)
{
    std::size_t commit = mark;
    while (log.frames()[commit].pages == 0)
        ++commit;
    QTemporaryFile page;
    if (!page.open() || page.write(log.content(log.frames()[mark])) != log.pageSize()
        || !page.resize(qint64(log.frames()[commit].pages) * log.pageSize()))
        throw DbError(QStringLiteral("无法读取日志文件。"));
    page.close();
    return value(page.fileName(), password, LogMark::IdentityBefore);
}

// Whose log it is. The file's own when the file's first page is one the log holds (a fold was
// cut short after it: no other log holds that page, encrypted anew at each write), or when the
// log's first mark names the identity the file holds. A log without a mark proves nothing.
Owner owner(const QString& file, const QString& password, LogFrames& log)
{
    QFile db(file);
    const QByteArray first = db.open(QIODevice::ReadOnly) ? filePage(db, 1, log.pageSize()) : QByteArray();
    std::optional<std::size_t> mark;
    for (std::size_t n = 0; n < log.frames().size(); ++n)
        if (log.frames()[n].page == 1) {
            if (log.content(log.frames()[n]) == first)
                return Owner::File;
            if (!mark)
                mark = n;
        }
    if (!mark)
        return Owner::Other;
    QString identity;
    try {
        identity = value(file, password, LogMark::Identity);
    } catch (const DbError&) {
        return Owner::Unsure;   // the file itself cannot be read
    }
    try {
        return identityBefore(log, *mark, password) == identity ? Owner::File : Owner::Other;
    } catch (const DbError&) {
        return Owner::Other;   // a page no key of this file opens
    }
}

// The engine's exclusive lock on the file, taken as a connection would take it but without
// reading the file (and so its log): granted only while no program has the file open.
class Alone {
public:
    explicit Alone(const QString& file) : name_(QFile::encodeName(file)), vfs_(sqlite3_vfs_find(nullptr)), memory_((vfs_->szOsFile + sizeof(sqlite3_int64) - 1) / sizeof(sqlite3_int64))
    {
        int flags = 0;
        open_ = vfs_->xOpen(vfs_, name_.constData(), f(), SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READWRITE, &flags) == SQLITE_OK;
        held_ = open_ && f()->pMethods->xLock(f(), SQLITE_LOCK_SHARED) == SQLITE_OK
                && f()->pMethods->xLock(f(), SQLITE_LOCK_RESERVED) == SQLITE_OK
                && f()->pMethods->xLock(f(), SQLITE_LOCK_EXCLUSIVE) == SQLITE_OK;
    }
    ~Alone()
    {
        if (!open_)
            return;
        f()->pMethods->xUnlock(f(), SQLITE_LOCK_NONE);
        f()->pMethods->xClose(f());
    }
    Alone(const Alone&) = delete;
    Alone& operator=(const Alone&) = delete;
    bool held() const { return held_; }

private:
    sqlite3_file* f() { return reinterpret_cast<sqlite3_file*>(memory_.data()); }

    QByteArray name_;   // the layer keeps the name while the file is open
    sqlite3_vfs* vfs_;
    std::vector<sqlite3_int64> memory_;   // aligned for the layer's file structure
    bool open_ = false, held_ = false;
};

// What shows that a file is as it was when it was looked at.
QString state(const QString& file)
{
    const QFileInfo info(file);
    return QStringLiteral("%1 %2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
}

}

QString setAside(const QString& file, const QString& password, const QString& now)
{
    const QString log = file + QStringLiteral("-wal");
    LogFrames frames(log);
    if (!changesFile(file, frames))
        return {};
    const QString seen = state(file) + QLatin1Char(' ') + state(log);
    if (owner(file, password, frames) != Owner::Other)
        return {};
    const Alone alone(file);
    // A program that came and went meanwhile may have changed both: the next start decides.
    if (!alone.held() || state(file) + QLatin1Char(' ') + state(log) != seen)
        return {};
    QString aside = QStringLiteral("%1.%2").arg(log, now);
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = QStringLiteral("%1.%2-%3").arg(log, now).arg(n);
    if (!FolderChanges::rename(log, aside))
        return {};
    FolderChanges::remove({file + QStringLiteral("-shm")});
    return aside;
}

}
