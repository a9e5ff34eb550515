#pragma once
#include <QString>

class Connection;

namespace Sql {
// The one way typed text enters a statement: a quoted literal with single quotes doubled.
QString quote(const QString& text);
// Rewrites the statement forms the program writes that the engine spells differently
// ("delete * from t", the workbook source of the import).
QString translate(const QString& statement);
// translate, with the statement's workbook source loaded into a temporary table of the
// connection that the statement then reads (see WorkbookSource).
QString prepare(Connection& connection, const QString& statement);
}
