#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The database file beside the program and the folder its backups go to.
namespace DatabaseFile {

QString path();
QString backupFolder();
// "QZL" + today as yyyymmdd: the backup's default name without folder and ending.
QString defaultBackupBaseName();
QString defaultBackupName();
// The tables every shop database holds.
QStringList shopTables();
// Whether the file opens with the database password, is whole by the engine's check and
// holds every table of the shop.
bool isShopDatabase(const QString& file);

// Puts the content of the database `source` in place of the database file `file`'s, with the
// file held alone throughout, so that no other program reads or writes it meanwhile, once
// `source` is a whole shop database; `source` is read where it lies. Throws
// FileMaintenance::FileInUse while another program has the file open, DbError on any other
// failure; the database is then as it was.
void replaceContent(const QString& file, const QString& source);

// Runs a restore or compaction `work` beside the windows (ui::whileWorking) and tells the
// operator how it went: `done`, or `failed` (with the reason when there is not memory enough for
// it), or, while another program has the file open, that `action` has to wait. Answers whether
// it succeeded.
bool runMaintenance(const std::function<void()>& work, const QString& done, const QString& failed, const QString& action);

}

// Keeps the data module's connection closed while the database file itself is worked on,
// and connects it again when it goes out of scope. A failed reconnect is shown as an error.
class ConnectionPause {
public:
    ConnectionPause();
    ~ConnectionPause();
    ConnectionPause(const ConnectionPause&) = delete;
    ConnectionPause& operator=(const ConnectionPause&) = delete;
};
