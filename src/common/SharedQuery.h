#pragma once
#include <QStringList>

class Query;

// Points a shared query at the statement's lines and opens it, its grids kept still meanwhile.
void reopen(Query* q, const QStringList& lines);
