/*
 * Leaves the shared operator query narrowed to that one name, replacing whatever list it showed
 * before.
 */
#include "OperatorRow.h"
#include "common/SharedQuery.h"
#include "data/DataModule.h"
#include "platform/db/Sql.h"

bool openOperatorRow(const QString& name)
{
    Query* q = DM1->AQyhsz1;
    reopen(q, {QStringLiteral("SELECT * FROM yhsz"), QStringLiteral("where yhmc=") + Sql::quote(name)});
    return !q->IsEmpty();
}
