#pragma once
#include <QStringList>

class Query;

// A shared query is pointed at another statement only through these, its grids kept still
// meanwhile: what it shows, sums and reads again after a rollback is its statement's rows.

// Points the query at the statement's lines and opens it.
void reopen(Query* q, const QStringList& lines);
// The same, the rows summed by their first `groupColumns` columns (Query::OpenSummed).
void reopenSummed(Query* q, const QStringList& lines, int groupColumns);
// Runs a statement that returns no rows through the query, which is left closed on it.
void runThrough(Query* q, const QStringList& lines);
// Points the query at the statement's lines and leaves it closed: its lists show nothing
// until they are queried again.
void leaveClosedOn(Query* q, const QStringList& lines);
