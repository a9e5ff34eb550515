#pragma once
#include <QFont>
#include <QStringList>

// How a text is made to fit the width of its cell, in the painter's units.
namespace report {

// A figure is a text whose every word holds a digit and nothing but Latin letters, digits and
// the marks of amounts, codes and dates ("-12.5", "￥3703.68", "XS202612120001",
// "2026-12-12  10:30:05", "（3"). Cutting one would print a wrong value.
bool isFigure(const QString& text);

// The font and text to draw `text` on one row `width` wide: as given when it fits; otherwise
// in a smaller font, down to four fifths of the size for a text and as far as needed for a
// figure; a text still too wide is cut short with "…".
struct Fitted {
    QFont font;
    QString text;
};
Fitted fitted(const QString& text, QFont font, int width);

// The rows of `text` broken to `width` at word boundaries (between any two Chinese
// characters), a word longer than the width broken anywhere; one empty row for no text.
QStringList wrapped(const QString& text, const QFont& font, int width);

}
