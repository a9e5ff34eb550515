/*
 * Points a shared query at new SQL lines with its controls off, then opens it, opens it summed,
 * runs it, or leaves it closed.
 */
#include "SharedQuery.h"
#include "ControlsOff.h"

namespace {

template <class Then>
void repoint(Query* q, const QStringList& lines, Then then)
{
    // The guard lives until repoint returns, so then() also runs with the controls off.
    ControlsOff still(q);
    q->Close();
    q->SQL.Clear();
    for (const QString& line : lines)
        q->SQL.Add(line);
    then();
}

}

void reopen(Query* q, const QStringList& lines)
{
    repoint(q, lines, [q] { q->Open(); });
}

void reopenSummed(Query* q, const QStringList& lines, int groupColumns)
{
    repoint(q, lines, [q, groupColumns] { q->OpenSummed(groupColumns); });
}

void runThrough(Query* q, const QStringList& lines)
{
    repoint(q, lines, [q] { q->ExecSQL(); });
}

void leaveClosedOn(Query* q, const QStringList& lines)
{
    repoint(q, lines, [] {});
}
