#pragma once
#include <QString>

// The database file beside the program and the folder its backups go to.
namespace DatabaseFile {

QString path();
QString backupFolder();
// "QZL" + today as yyyymmdd: the backup's default name without folder and ending.
QString defaultBackupBaseName();
QString defaultBackupName();
// Whether the file opens with the database password and holds every table of the shop.
bool isShopDatabase(const QString& file);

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
