#include "DatabaseFile.h"
#include "platform/types/Clock.h"
#include "data/DataModule.h"
#include "data/Schema.h"
#include "platform/db/DbError.h"
#include "platform/db/Sql.h"
#include "platform/device/ProgramFolder.h"
#include "platform/ui/Interaction.h"
#include <QDir>

namespace DatabaseFile {

QString path() { return ProgramFolder::file(Schema::DatabaseFileName); }

QString backupFolder() { return ProgramFolder::file(QStringLiteral("数据备份库")); }

QString defaultBackupBaseName() { return QStringLiteral("QZL") + Clock::today().toString(QStringLiteral("yyyyMMdd")); }

QString defaultBackupName() { return QDir(backupFolder()).filePath(defaultBackupBaseName() + QStringLiteral(".bak")); }

bool isShopDatabase(const QString& file)
{
    try {
        Connection c;
        c.ConnectionString = Connection::makeConnectionString(file, Schema::DatabasePassword);
        c.Open();
        for (const Schema::TableDef& t : Schema::tables())
            if (c.Execute(QStringLiteral("select name from sqlite_master where type='table' and name=") + Sql::quote(t.name))->Eof())
                return false;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}

ConnectionPause::ConnectionPause() { DM1->ADOC1->Close(); }

ConnectionPause::~ConnectionPause()
{
    try {
        DM1->ADOC1->Open();
    } catch (const DbError& e) {
        ui::fail(e.message());
    }
}
