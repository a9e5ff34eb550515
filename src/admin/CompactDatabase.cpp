/*
 * The hold lasts for the whole compaction and is released when the function returns or throws.
 */
#include "CompactDatabase.h"
#include "DatabaseFile.h"
#include "data/Schema.h"
#include "platform/db/FileMaintenance.h"

void CompactDatabase(const QString& file)
{
    FileMaintenance::ExclusiveHold hold(file, Schema::DatabasePassword);
    hold.compact(DatabaseFile::shopTables());
}
