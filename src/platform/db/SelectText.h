#pragma once
#include "Sql.h"
#include <QByteArray>
#include <QString>

// How a select's text is changed before the engine compiles it.
namespace SelectText {

// What a select's text compiles to: the table its rows can be written back to ("" when none)
// and the text that is compiled, with the rowid read beside the columns of a single table.
struct Compiled {
    QString table;
    QByteArray sql;
};

// Kept by text: the per-keystroke lookups run the same text with other values.
const Compiled& compiledSelect(const QByteArray& text);

// A part match on an empty text ("x like '%%'") asked as "x is not null" where the two agree.
void askFilledForEveryPart(Sql::Parameterized& p);

}
