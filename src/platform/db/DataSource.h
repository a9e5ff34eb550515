#pragma once
#include <QObject>
#include <QStringList>
#include <functional>

class Query;

// Links grids to a query.
class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(Query* dataSet = nullptr, QObject* parent = nullptr) : QObject(parent), DataSet(dataSet) {}
    Query* DataSet;
    // Texts as wide as the widest value a field of the query holds (none: any width will do);
    // a grid column or field that shows the field has room for each of them whole.
    std::function<QStringList(const QString& field)> DisplaySamples;
};
