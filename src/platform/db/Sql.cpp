#include "Sql.h"
#include "WorkbookSource.h"
#include <QRegularExpression>

namespace Sql {

QString quote(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

QString translate(const QString& statement)
{
    static const QRegularExpression deleteStar(QStringLiteral("^\\s*delete\\s*\\*\\s*from\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    if (!statement.contains(QLatin1Char('*')) || !statement.trimmed().startsWith(QLatin1String("delete"), Qt::CaseInsensitive))
        return statement;
    QString s = statement;
    s.replace(deleteStar, QStringLiteral("delete from"));
    return s;
}

QString prepare(Connection& connection, const QString& statement)
{
    const QString s = translate(statement);
    return s.contains(QLatin1String("[excel"), Qt::CaseInsensitive) ? WorkbookSource::attach(connection, s) : s;
}

namespace {

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The statement's first word, lower-case.
QString firstWord(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i].isSpace())
        ++i;
    const qsizetype start = i;
    while (i < s.size() && isWordChar(s[i]))
        ++i;
    return s.mid(start, i - start).toLower();
}

}

Parameterized parameterize(const QString& statement)
{
    const QString kind = firstWord(statement);
    const bool select = kind == QLatin1String("select");
    if (!select && kind != QLatin1String("insert") && kind != QLatin1String("update") && kind != QLatin1String("delete"))
        return {statement, {}};

    Parameterized out;
    out.text.reserve(statement.size());
    bool pastFrom = !select;
    int depth = 0;
    const qsizetype n = statement.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = statement[i];
        auto copyUntil = [&](QChar close) {   // identifiers in quotes or brackets, as written
            const qsizetype end = statement.indexOf(close, i + 1);
            const qsizetype stop = end < 0 ? n : end + 1;
            out.text += QStringView(statement).mid(i, stop - i);
            i = stop;
        };
        if (c == QLatin1Char('\'')) {
            QString value;
            qsizetype j = i + 1;
            for (; j < n; ++j) {
                if (statement[j] == QLatin1Char('\'')) {
                    if (j + 1 < n && statement[j + 1] == QLatin1Char('\'')) {
                        value += QLatin1Char('\'');
                        ++j;
                        continue;
                    }
                    break;
                }
                value += statement[j];
            }
            if (j >= n)   // an unterminated literal: the engine reports it as written
                return {statement, {}};
            if (pastFrom) {
                out.text += QLatin1Char('?');
                out.values << value;
            } else {
                out.text += QStringView(statement).mid(i, j + 1 - i);
            }
            i = j + 1;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('`')) {
            copyUntil(c);
        } else if (c == QLatin1Char('[')) {
            copyUntil(QLatin1Char(']'));
        } else if (c == QLatin1Char('-') && i + 1 < n && statement[i + 1] == QLatin1Char('-')) {
            return {statement, {}};
        } else if (c == QLatin1Char('/') && i + 1 < n && statement[i + 1] == QLatin1Char('*')) {
            return {statement, {}};
        } else if (c == QLatin1Char('?') || c == QLatin1Char(':') || c == QLatin1Char('@') || c == QLatin1Char('$')) {
            return {statement, {}};
        } else if (isWordChar(c)) {
            qsizetype j = i;
            while (j < n && isWordChar(statement[j]))
                ++j;
            const QStringView word = QStringView(statement).mid(i, j - i);
            if (depth == 0 && !pastFrom && word.compare(QLatin1String("from"), Qt::CaseInsensitive) == 0)
                pastFrom = true;
            out.text += word;
            i = j;
        } else {
            if (c == QLatin1Char('('))
                ++depth;
            else if (c == QLatin1Char(')'))
                --depth;
            out.text += c;
            ++i;
        }
    }
    return out;
}

}
