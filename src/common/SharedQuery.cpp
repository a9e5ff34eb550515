#include "SharedQuery.h"
#include "ControlsOff.h"

void reopen(Query* q, const QStringList& lines)
{
    ControlsOff still(q);
    q->Close();
    q->SQL.Clear();
    for (const QString& line : lines)
        q->SQL.Add(line);
    q->Open();
}
