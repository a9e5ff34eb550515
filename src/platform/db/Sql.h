#pragma once
#include <QString>
#include <QByteArrayList>
#include <QByteArrayView>
#include <QVarLengthArray>
#include <QStringList>


namespace Sql {
// The one way typed text enters a statement: a quoted literal with single quotes doubled.
QString quote(const QString& text);
// Rewrites the statement forms the program writes that the engine spells differently
// ("delete * from t", the workbook source of the import).
QString translate(const QString& statement);

// A statement with its quoted literals taken out as parameters ("?"), in order, so that
// statements differing only in their typed values share one compiled statement. Literals
// stay in place where taking them out could change what the statement means or names:
// before the FROM of a select (they name result columns), in statements other than
// select, insert, update and delete, and in statements with parameters of their own.
// Works on the statement's UTF-8 text, as the engine receives it. The values are views into
// the statement (or, for a literal with doubled quotes, into its unquoted copy) and live as
// long as the answer does.
struct Parameterized {
    QByteArray text;
    QVarLengthArray<QByteArrayView, 8> values;
    QByteArray source;
    QByteArrayList unquoted;
};
Parameterized parameterize(const QByteArray& statement);
}
