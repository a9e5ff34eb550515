#include "CompactDatabase.h"
#include "DatabaseFile.h"
#include "platform/db/FileMaintenance.h"

void CompactDatabase(const QString& file)
{
    DatabaseFile::replaceContent(file, [](FileMaintenance::ExclusiveHold& hold, const QString& scratch) {
        hold.exportCompacted(scratch);
    });
}
