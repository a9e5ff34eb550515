/*
 * Turns engine failures into messages for the operator: the constructor appends any engine detail
 * to the sentence, and fromEngine maps a result code to a Chinese sentence and a Kind.
 */
#include "DbError.h"
#include <sqlcipher/sqlite3.h>

namespace {

QString withDetail(const QString& sentence, const QString& detail)
{
    // An empty detail leaves the sentence as it is; otherwise the detail follows on a new line, in
    // parentheses.
    return detail.isEmpty() ? sentence : sentence + QStringLiteral("\n（详细信息：%1）").arg(detail);
}

}

DbError::DbError(const QString& message, Kind kind, const QString& detail)
    : std::runtime_error(withDetail(message, detail).toStdString()), message_(withDetail(message, detail)),
      kind_(kind), detail_(detail)
{
}

DbError DbError::fromEngine(int resultCode, const QString& engineText)
{
    // Only the low byte is compared, so an extended code falls under its primary one: 266 & 0xff
    // is 10, SQLITE_IOERR.
    switch (resultCode & 0xff) {
    case SQLITE_BUSY:
    // Both a lock held by another connection and a table lock read as Busy, the file in use.
    case SQLITE_LOCKED:
        return DbError(fileInUse(QStringLiteral("本次操作未能完成，请稍后再试。")), Kind::Busy, engineText);
    case SQLITE_READONLY:
        return DbError(QStringLiteral("数据文件不能写入（文件只读或没有写入权限），数据未能保存。请检查数据文件及其文件夹的权限。"),
                       Kind::ReadOnly, engineText);
    case SQLITE_FULL:
        return DbError(QStringLiteral("磁盘空间已满，数据未能保存。请清理磁盘空间后再试。"), Kind::DiskFull, engineText);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return DbError(QStringLiteral("数据文件已损坏或不是本软件的数据文件。请用数据恢复功能恢复最近的备份。"), Kind::Damaged,
                       engineText);
    case SQLITE_CANTOPEN:
        return DbError(QStringLiteral("无法打开数据文件，请确认它在本软件的文件夹中且可以读写。"), Kind::NotFound, engineText);
    case SQLITE_IOERR:
        return DbError(QStringLiteral("读写数据文件时出错，本次操作未能完成。请检查磁盘后再试。"), Kind::Io, engineText);
    case SQLITE_CONSTRAINT:
        return DbError(QStringLiteral("数据未能保存：不符合数据表的约束。"), Kind::Refused, engineText);
    default:
        return DbError(QStringLiteral("数据库操作失败。"), Kind::Other, engineText);
    }
}

DbError DbError::fromEngine(sqlite3* db)
{
    // Passes the extended code, which the mask in the overload above reduces again.
    return fromEngine(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
}

QString DbError::fileInUse(const QString& consequence)
{
    return QStringLiteral("数据文件正被另一个程序使用，") + consequence;
}
