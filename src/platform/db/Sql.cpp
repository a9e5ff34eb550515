#include "Sql.h"
#include "WorkbookSource.h"
#include <QRegularExpression>
#include <cctype>

namespace Sql {

QString quote(const QString& text)
{
    QString s;
    s.reserve(text.size() + 2);
    s += QLatin1Char('\'');
    for (const QChar c : text) {
        s += c;
        if (c == QLatin1Char('\''))
            s += c;
    }
    s += QLatin1Char('\'');
    return s;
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
    return s.contains(QLatin1Char('[')) && s.contains(QLatin1String("[excel"), Qt::CaseInsensitive)
               ? WorkbookSource::attach(connection, s)
               : s;
}

namespace {

// On UTF-8 text: a byte of a multi-byte character counts as part of a word, as letters do.
bool isWordByte(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80); }

bool startsWithWordIn(QByteArrayView s, std::initializer_list<QByteArrayView> words)
{
    qsizetype i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    qsizetype end = i;
    while (end < s.size() && isWordByte(s[end]))
        ++end;
    const QByteArrayView word = s.sliced(i, end - i);
    for (QByteArrayView w : words)
        if (word.compare(w, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}

Parameterized parameterize(const QByteArray& statement)
{
    const QByteArrayView s(statement);
    if (!startsWithWordIn(s, {"select", "insert", "update", "delete"}))
        return {statement, {}, {}, {}};
    bool pastFrom = !startsWithWordIn(s, {"select"});

    Parameterized out;
    out.source = statement;
    qsizetype copied = 0;   // what lies before this offset is in out.text
    int depth = 0;
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n;) {
        const char c = s[i];
        if (c == '\'') {
            qsizetype j = i + 1;
            bool doubled = false;
            for (;; ++j) {
                if (j >= n)   // an unterminated literal: the engine reports it as written
                    return {statement, {}, {}, {}};
                if (s[j] != '\'')
                    continue;
                if (j + 1 < n && s[j + 1] == '\'') {
                    doubled = true;
                    ++j;
                    continue;
                }
                break;
            }
            if (pastFrom) {
                if (out.text.isEmpty())
                    out.text.reserve(n);
                out.text += s.sliced(copied, i - copied);
                out.text += '?';
                const QByteArrayView value = s.sliced(i + 1, j - i - 1);
                if (doubled) {
                    out.unquoted << value.toByteArray().replace("''", "'");
                    out.values.append(QByteArrayView(out.unquoted.last()));
                } else {
                    out.values.append(value);
                }
                copied = j + 1;
            }
            i = j + 1;
        } else if (c == '"' || c == '`' || c == '[') {
            // Names in quotes or brackets stay as written.
            const qsizetype end = s.indexOf(c == '[' ? ']' : c, i + 1);
            i = end < 0 ? n : end + 1;
        } else if ((c == '-' || c == '/') && i + 1 < n && s[i + 1] == (c == '-' ? '-' : '*')) {
            return {statement, {}, {}, {}};   // a comment
        } else if (c == '?' || c == ':' || c == '@' || c == '$') {
            return {statement, {}, {}, {}};   // parameters of its own
        } else if (isWordByte(c)) {
            qsizetype j = i;
            while (j < n && isWordByte(s[j]))
                ++j;
            if (depth == 0 && !pastFrom && s.sliced(i, j - i).compare("from", Qt::CaseInsensitive) == 0)
                pastFrom = true;
            i = j;
        } else {
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
            ++i;
        }
    }
    if (out.values.isEmpty())
        return {statement, {}, {}, {}};
    out.text += s.sliced(copied);
    return out;
}

}
