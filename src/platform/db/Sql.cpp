#include "Sql.h"
#include <QRegularExpression>
#include <cctype>
#include <cstring>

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

namespace {

// On UTF-8 text: a byte of a multi-byte character counts as part of a word, as letters do.
bool isWordByte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u >= 0x80;
}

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

namespace {

// Takes the literals of a statement out into `out` (its text with a ? for each, and their
// values); false when the statement must go to the engine as written.
bool takeLiterals(QByteArrayView s, Parameterized& out)
{
    bool pastFrom = !startsWithWordIn(s, {"select"});
    qsizetype copied = 0;   // what lies before this offset is in out.text
    int depth = 0;
    const qsizetype n = s.size();
    // Each literal becomes one '?': the text never grows beyond the statement.
    char* written = nullptr;
    const auto copy = [&](qsizetype from, qsizetype to) {
        std::memcpy(written, s.data() + from, size_t(to - from));
        written += to - from;
    };
    for (qsizetype i = 0; i < n;) {
        const char c = s[i];
        if (c == '\'') {
            qsizetype j = i + 1;
            bool doubled = false;
            for (;; ++j) {
                if (j >= n)   // an unterminated literal: the engine reports it as written
                    return false;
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
                if (!written) {
                    out.text.resize(n);
                    written = out.text.data();
                }
                copy(copied, i);
                *written++ = '?';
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
            return false;   // a comment
        } else if (c == '?' || c == ':' || c == '@' || c == '$') {
            return false;   // parameters of its own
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
        return false;
    copy(copied, n);
    out.text.truncate(written - out.text.constData());
    return true;
}

}

Parameterized parameterize(const QByteArray& statement)
{
    // One answer, built in place: its values are views into it.
    Parameterized out;
    out.source = statement;
    if (!startsWithWordIn(statement, {"select", "insert", "update", "delete"}) || !takeLiterals(statement, out))
        out = Parameterized{statement, {}, {}, {}};
    return out;
}

}
