#include "SelectText.h"
#include <QHash>
#include <QRegularExpression>
#include <QVarLengthArray>
#include <algorithm>

namespace {

const char* const RowidName = "~rowid";

// The table of "select <columns> from <table> [where …] [order by …]" when the result rows
// are rows of that one table, so they can be written back.
QString singleTable(const QString& sql)
{
    static const QRegularExpression simple(
        QStringLiteral("^\\s*select\\b(.*?)\\bfrom\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*((where|order\\s+by)\\b.*)?;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression grouped(
        QStringLiteral("^\\s*distinct\\b|\\b(sum|count|avg|min|max)\\s*\\(|\\bgroup\\s+by\\b|\\bunion\\b|\\bjoin\\b"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = simple.match(sql);
    if (!m.hasMatch() || grouped.match(m.captured(1)).hasMatch() || grouped.match(m.captured(3)).hasMatch())
        return {};
    return m.captured(2);
}

}

namespace SelectText {

const Compiled& compiledSelect(const QByteArray& text)
{
    static QHash<QByteArray, Compiled> known;
    auto it = known.constFind(text);
    if (it != known.cend())
        return *it;
    if (known.size() > 512)
        known.clear();
    const QString select = QString::fromUtf8(text);
    Compiled c{singleTable(select), text};
    if (!c.table.isEmpty()) {
        static const QRegularExpression head(QStringLiteral("^\\s*select\\b"), QRegularExpression::CaseInsensitiveOption);
        c.sql = QString(select).replace(head, QStringLiteral("select rowid AS \"%1\", ").arg(QLatin1String(RowidName))).toUtf8();
    }
    return *known.insert(text, c);
}

// A part match on an empty text, "x like '%%'", keeps every row where x is filled: asked as
// "x is not null" the engine calls no function for it on each row, which on a ledger costs about
// a sixth of a pass. Only where the two differ in nothing but NULL against false, which a row
// filter treats alike: a column's match standing between where, and, or and the statement's
// next clause, in a statement without not, is or case.
void askFilledForEveryPart(Sql::Parameterized& p)
{
    static const QRegularExpression asked(QStringLiteral("\\b(where|and|or)\\s+[A-Za-z_][A-Za-z0-9_.]*\\s+(like)\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ends(QStringLiteral("^\\s*($|\\)|(and|or|group|order|limit)\\b)"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression turns(QStringLiteral("\\b(not|is|case)\\b"), QRegularExpression::CaseInsensitiveOption);
    const auto everything = [](QByteArrayView pattern) {
        return !pattern.isEmpty() && std::all_of(pattern.begin(), pattern.end(), [](char c) { return c == '%'; });
    };
    if (std::none_of(p.values.cbegin(), p.values.cend(), everything))
        return;
    const QString text = QString::fromUtf8(p.text);
    if (turns.match(text).hasMatch())
        return;
    QString out;
    QVarLengthArray<QByteArrayView, 8> kept;
    qsizetype k = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Quoted names, and literals kept in the text, are copied as they stand.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            qsizetype end = text.indexOf(close, i + 1);
            while (end >= 0 && close == QLatin1Char('\'') && end + 1 < text.size() && text[end + 1] == close)
                end = text.indexOf(close, end + 2);
            const qsizetype stop = end < 0 ? text.size() : end + 1;
            out += QStringView(text).mid(i, stop - i);
            i = stop - 1;
            continue;
        }
        if (c != QLatin1Char('?') || k >= p.values.size()) {
            out += c;
            continue;
        }
        const QByteArrayView value = p.values[k++];
        const auto match = asked.match(out);
        if (everything(value) && match.hasMatch() && ends.match(QStringView(text).mid(i + 1)).hasMatch()) {
            out.truncate(match.capturedStart(2));
            out += QStringLiteral("is not null");
        } else {
            out += c;
            kept << value;
        }
    }
    p.text = out.toUtf8();
    p.values = kept;
}

}
