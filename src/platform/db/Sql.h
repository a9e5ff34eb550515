#pragma once
#include <QString>

namespace Sql {
// The one way typed text enters a statement: a quoted literal with single quotes doubled.
QString quote(const QString& text);
// Rewrites the statement forms the program writes that the engine spells differently
// ("delete * from t", the workbook source of the import).
QString translate(const QString& statement);
}
