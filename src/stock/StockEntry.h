#pragma once
#include "platform/types/Currency.h"
#include <QString>

class QLabel;
class QLineEdit;

// What the stock entry dialogs share: the goods looked up by a typed or scanned code, the
// scan flag of their code field, and the amounts normalised before a save.
namespace StockEntry {

inline const QString Scan = QStringLiteral("sao");     // a change of the code looks it up
inline const QString Picking = QStringLiteral("xuan"); // a picker is filling the fields

// The goods list's shared query gets the goods of the code; true when exactly one row has
// it, the query then on that row.
bool lookUpCode(const QString& code);

// The code field looks codes up again whenever it receives the focus.
void scanOnFocus(QLineEdit* code, QLabel* sao);

// The number in a quantity or amount field; a text that is no number counts as 0.
Currency amount(const QLineEdit* edit);

// A refused save: the message (caption "提示") and the focus on the field to mend. Answers true.
bool refuse(const QString& text, QLineEdit* focus);

// A text with more than two characters after its first "." becomes its value with "0.00".
void normaliseAmount(QLineEdit* edit);

}
