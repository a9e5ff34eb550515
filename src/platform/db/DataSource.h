#pragma once
#include <QObject>

class Query;

// Links grids to a query.
class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(Query* dataSet = nullptr, QObject* parent = nullptr) : QObject(parent), DataSet(dataSet) {}
    Query* DataSet;
};
