#pragma once
#include "platform/types/Currency.h"
#include <QString>

class QLineEdit;

// Entry fields of money and quantities, read through the money type: an empty field counts
// as zero (it shows its empty value), any other text that is no number refuses what is being
// done with the invalid-number error, and so does a product beyond the range of money.
namespace NumberFields {

[[nodiscard]] Currency in(const QLineEdit* edit);
// The amount of a line, a × b taken to two decimals as "0.00" shows it: what a document stores
// for the line and so what a stock value moves by. No further decimal of the bare product is
// kept anywhere, so none is handed on.
[[nodiscard]] Currency amount(const QLineEdit* a, const QLineEdit* b);
// Before anything is written: refuse a field that is no number, or an amount beyond money.
void requireNumber(const QLineEdit* edit);
void requireProduct(const QLineEdit* a, const QLineEdit* b);

// Before a save: a text with more than two characters after its "." becomes its value with
// "0.00" (halves away from zero).
void toTwoDecimals(QLineEdit* edit);

// The text of a field that shows the amount of two others while they are being typed: the
// amount with "0.00", or `whileTyping` while either is no number yet ("-", "."). A product
// beyond the range of money gives `whileTyping` and is refused in the error box when it first
// goes beyond, not again for each further character while it stays there (`a` remembers
// that); the save refuses it again.
QString productText(QLineEdit* a, const QLineEdit* b, const QString& whileTyping);

}
