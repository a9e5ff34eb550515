#include "OperatorRow.h"
#include "data/DataModule.h"
#include "platform/db/Sql.h"

bool openOperatorRow(const QString& name)
{
    Query* q = DM1->AQyhsz1;
    q->Close();
    q->SQL.Clear();
    q->SQL.Add(QStringLiteral("SELECT * FROM yhsz"));
    q->SQL.Add(QStringLiteral("where yhmc=") + Sql::quote(name));
    q->Open();
    return !q->IsEmpty();
}
