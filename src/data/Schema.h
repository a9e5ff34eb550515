#pragma once
#include <QString>
#include <QStringList>
#include <vector>

class Connection;

// The shop's tables: columns in the order a full row is written; numeric columns marked.
namespace Schema {

struct Column {
    QString name;
    bool numeric = false;
};

struct TableDef {
    QString name;
    bool hasId = true;               // an automatically numbered "id" first
    std::vector<Column> columns;     // without "id"
    QStringList indexes;             // lookup keys, "a" or "a,b,c"
    QStringList uniqueIndexes = {};  // keys no two rows share
};

const std::vector<TableDef>& tables();
const TableDef* table(const QString& name);

// The nine rights, in the order of the rights editor's check boxes.
const QStringList& rightNames();

inline const QString Administrator = QStringLiteral("系统管理员");
inline const QString AdministratorPassword = QStringLiteral("681");
inline const QString WalkInLevel = QStringLiteral("无卡顾客");
// The walk-in customer: walk-in tickets are credited to this member row and reversed from it.
inline const QString WalkInCard = QStringLiteral("0");
inline const QString WalkInName = QStringLiteral("无卡顾客");

// The fixed password the database file is keyed with.
inline const QString DatabasePassword = QStringLiteral("Dp6hWj4j");
inline const QString DatabaseFileName = QStringLiteral("QZLData1.mdb");

// Creates the tables and indexes on an open, empty database.
void createTables(Connection& c);
// Brings an open shop file made by an earlier version up to the indexes of this one. A file
// whose rows already break a unique key keeps a plain index there and opens all the same.
void upgrade(Connection& c);
// The rows the program relies on: the shop row, the administrator with all rights,
// the walk-in level and the walk-in customer.
void insertSeedRows(Connection& c);
// The statement that writes the walk-in customer as a new shop holds it: full price, no points,
// no spending, card in use.
QString walkInMemberInsert();
// A new encrypted database file with tables and seed rows; refuses to touch an existing file.
void createDatabaseFile(const QString& file, const QString& password = DatabasePassword);

}
