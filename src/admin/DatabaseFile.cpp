/*
 * Finds the database file and its backup folder beside the program and takes the shop's table
 * names from the schema. It wraps restore and compaction so that their exceptions become messages
 * to the operator. ConnectionPause brackets such work so the data module is not connected to the
 * file meanwhile.
 */
#include "DatabaseFile.h"
#include "platform/types/Clock.h"
#include "data/DataModule.h"
#include "data/Schema.h"
#include "platform/db/DbError.h"
#include "platform/db/FileMaintenance.h"
#include "platform/device/ProgramFolder.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Working.h"
#include <QDir>

namespace DatabaseFile {

QString path() { return ProgramFolder::file(Schema::DatabaseFileName); }

QString backupFolder() { return ProgramFolder::file(QStringLiteral("数据备份库")); }

// Today's date follows the prefix as eight digits, so two backups made on one day get the same
// default name.
QString defaultBackupBaseName() { return QStringLiteral("QZL") + Clock::today().toString(QStringLiteral("yyyyMMdd")); }

QString defaultBackupName() { return QDir(backupFolder()).filePath(defaultBackupBaseName() + QStringLiteral(".bak")); }

QStringList shopTables()
{
    QStringList tables;
    for (const Schema::TableDef& t : Schema::tables())
        tables << t.name;
    return tables;
}

// Only DbError counts as not a shop database; any other exception from the check reaches the
// caller.
bool isShopDatabase(const QString& file)
{
    try {
        FileMaintenance::verify(file, Schema::DatabasePassword, shopTables());
        return true;
    } catch (const DbError&) {
        return false;
    }
}

void replaceContent(const QString& file, const QString& source)
{
    FileMaintenance::ExclusiveHold hold(file, Schema::DatabasePassword);
    hold.replaceContent(source, shopTables());
}

bool runMaintenance(const std::function<void()>& work, const QString& done, const QString& failed, const QString& action)
{
    try {
        ui::whileWorking(work);
        ui::inform(done);
        return true;
    } catch (const FileMaintenance::FileInUse&) {
        ui::warn(DbError::fileInUse(QStringLiteral("不能%1。请先退出其他使用本数据文件的程序，再试一次。").arg(action)),
                 QStringLiteral("提示"));
    } catch (const FileMaintenance::NotEnoughMemory& e) {
        ui::inform(failed + QLatin1Char('\n') + e.message());
    } catch (const std::exception&) {
        ui::inform(failed);
    }
    return false;
}

}

ConnectionPause::ConnectionPause() { DM1->ADOC1->Close(); }

// The reopen error is shown rather than thrown, because an exception leaving a destructor would
// end the program.
ConnectionPause::~ConnectionPause()
{
    try {
        DM1->ADOC1->Open();
    } catch (const DbError& e) {
        ui::fail(e.message());
    }
}
