#include "StrayLog.h"
#include "Connection.h"
#include "DbError.h"
#include "FolderChanges.h"
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>
#include <sqlcipher/sqlite3.h>
#include <vector>

namespace StrayLog {

namespace {

// The log's layout as the engine writes it: a header of 32 bytes (a mark, the page size at 8,
// two salts at 16 and 20), then frames of 24 bytes (the page number, the salts at 8 and 12)
// followed by the page as it is stored in the file.
constexpr int LogHeader = 32, FrameHeader = 24;

quint32 word(const QByteArray& bytes, int at) { return qFromBigEndian<quint32>(bytes.constData() + at); }

// Whether folding the log would change the file: the latest frame of a page, among those of
// the log's current generation (its salts), is not the file's page byte for byte. A log the
// engine would not read at all changes nothing.
bool changesFile(const QString& file, const QString& log)
{
    QFile wal(log), db(file);
    if (!wal.open(QIODevice::ReadOnly) || !db.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = wal.read(LogHeader);
    if (header.size() < LogHeader || (word(header, 0) & ~1u) != 0x377f0682u)
        return false;
    const qint64 pageSize = word(header, 8);
    if (pageSize < 512 || pageSize > 65536)
        return false;
    // Each page's latest frame, by its place in the log.
    QHash<quint32, qint64> latest;
    for (qint64 at = LogHeader; at + FrameHeader + pageSize <= wal.size(); at += FrameHeader + pageSize) {
        wal.seek(at);
        const QByteArray frame = wal.read(FrameHeader);
        if (word(frame, 8) == word(header, 16) && word(frame, 12) == word(header, 20))
            latest.insert(word(frame, 0), at + FrameHeader);
    }
    for (auto page = latest.cbegin(); page != latest.cend(); ++page) {
        wal.seek(page.value());
        if (page.key() == 0 || !db.seek((page.key() - 1) * pageSize) || db.read(pageSize) != wal.read(pageSize))
            return true;
    }
    return false;
}

enum class Check { Passed, Failed, Busy };

// The engine's quick check of the file, with its log (read-only: the log is read, never folded)
// or alone.
Check check(const QString& file, const QString& password, Connection::Access access)
{
    sqlite3* db = nullptr;
    try {
        db = Connection::openKeyed(file, password, 0, access);
        const bool ok = Connection::firstValue(db, QStringLiteral("PRAGMA quick_check")) == QStringLiteral("ok");
        sqlite3_close_v2(db);
        return ok ? Check::Passed : Check::Failed;
    } catch (const DbError& e) {
        sqlite3_close_v2(db);
        return e.kind() == DbError::Kind::Busy ? Check::Busy : Check::Failed;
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
    if (!changesFile(file, log))
        return {};
    const QString seen = state(file) + QLatin1Char(' ') + state(log);
    if (check(file, password, Connection::Access::ReadOnly) != Check::Failed
        || check(file, password, Connection::Access::Untouched) != Check::Passed)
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
