#pragma once
#include "Query.h"

// A query on one whole table, named by TableName.
class Table : public Query {
    Q_OBJECT
public:
    using Query::Query;
    void setTableName(const QString& name)
    {
        tableName_ = name;
        SQL.setText(QStringLiteral("select * from ") + name);
    }
    QString TableName() const { return tableName_; }

private:
    QString tableName_;
};
