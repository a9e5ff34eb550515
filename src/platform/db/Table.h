#pragma once
#include "Query.h"

// A query on one whole table.
class Table : public Query {
    Q_OBJECT
public:
    using Query::Query;
    void setTableName(const QString& name) { SQL.setText(QStringLiteral("select * from ") + name); }
};
