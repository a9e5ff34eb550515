/*
 * Fits a text to a cell width in one of two ways: on one row by shrinking the font and, for prose,
 * cutting it short, or on several rows by breaking it with QTextLayout. isFigure decides whether a
 * text may be cut at all. The functions keep no state and measure in the font's own units.
 */
#include "TextFit.h"
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace report {

namespace {
// The share of its size a text may shrink to before it is cut.
constexpr double SmallestText = 0.8;

double advance(const QFont& font, const QString& text) { return QFontMetricsF(font).horizontalAdvance(text); }
}

// A text counts as a figure only if each blank-separated word holds a digit and every character is
// an ASCII letter or digit or one of the marks; an empty or blank text is no figure. For example,
// "12 pcs" is not one, because "pcs" has no digit.
bool isFigure(const QString& text)
{
    static const QString marks = QStringLiteral(".,:/%+-_#()（）￥¥$");
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = text.split(blanks, Qt::SkipEmptyParts);
    return !words.isEmpty() && std::ranges::all_of(words, [](const QString& word) {
        return std::ranges::any_of(word, [](QChar c) { return c >= u'0' && c <= u'9'; })
               && std::ranges::all_of(word, [](QChar c) {
                      return (c.unicode() < 128 && c.isLetterOrNumber()) || marks.contains(c);
                  });
    });
}

Fitted fitted(const QString& text, QFont font, int width)
{
    const double natural = advance(font, text);
    if (natural <= width)
        return {font, text};
    const bool figure = isFigure(text);
    const int full = font.pixelSize();
    // For example, a full size of 10 gives a floor of 8 for prose and 1 for a figure.
    const int least = figure ? 1 : std::max(1, int(std::ceil(full * SmallestText)));
    // From about the size that fits, down to the first that does.
    int size = std::clamp(int(full * width / natural), least, full);
    font.setPixelSize(size);
    // This steps down one pixel at a time until the text fits or the floor is reached.
    while (size > least && advance(font, text) > width)
        font.setPixelSize(--size);
    // A figure is returned at whatever size the loop reached, even if it is still too wide, and is
    // never elided.
    if (figure || advance(font, text) <= width)
        return {font, text};
    return {font, QFontMetricsF(font).elidedText(text, Qt::ElideRight, width)};
}

QStringList wrapped(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList rows;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString row = text.mid(line.textStart(), line.textLength());
        // Trailing blanks are trimmed only from rows that more text follows; the last row keeps
        // its own.
        const bool broken = line.textStart() + line.textLength() < text.size();
        while (broken && !row.isEmpty() && row.back().isSpace())   // the blank a row breaks at
            row.chop(1);
        rows << row;
    }
    layout.endLayout();
    // This guarantees callers at least one row, even when the layout produced none.
    return rows.isEmpty() ? QStringList{QString()} : rows;
}

}
