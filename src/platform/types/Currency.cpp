#include "Currency.h"
#include <cmath>
#include <cstdlib>

namespace {
// a / b to the nearest integer, ties to even (b > 0).
int64_t divRoundEven(__int128 a, __int128 b)
{
    __int128 q = a / b, r = a % b;
    if (r < 0) { r += b; q -= 1; }
    __int128 twice = 2 * r;
    if (twice > b || (twice == b && (q & 1)))
        q += 1;
    return int64_t(q);
}
// a / b to the nearest integer, halves away from zero (b > 0).
int64_t divRoundAway(int64_t a, int64_t b)
{
    int64_t q = std::llabs(a) / b, r = std::llabs(a) % b;
    if (2 * r >= b)
        q += 1;
    return a < 0 ? -q : q;
}
}

Currency Currency::fromDouble(double v)
{
    return fromRaw(int64_t(std::nearbyint(v * Scale)));
}

std::optional<Currency> Currency::parse(const QString& text)
{
    QString s = text.trimmed();
    bool neg = false;
    if (s.startsWith('-') || s.startsWith('+')) {
        neg = s.startsWith('-');
        s.remove(0, 1);
    }
    const qsizetype dot = s.indexOf('.');
    const QString whole = dot < 0 ? s : s.left(dot);
    QString frac = dot < 0 ? QString() : s.mid(dot + 1);
    if (whole.isEmpty() && frac.isEmpty())
        return std::nullopt;
    for (QChar c : whole + frac)
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
    if (whole.size() > 14)
        return std::nullopt;
    __int128 digits = 0;
    for (QChar c : whole + frac)
        digits = digits * 10 + (c.unicode() - '0');
    __int128 scale = 1;
    for (qsizetype i = 0; i < frac.size(); ++i)
        scale *= 10;
    const int64_t raw = divRoundEven(digits * Scale, scale);
    return fromRaw(neg ? -raw : raw);
}

Currency Currency::rounded(int decimals) const
{
    int64_t unit = 1;
    for (int i = decimals; i < 4; ++i)
        unit *= 10;
    return fromRaw(divRoundAway(raw_, unit) * unit);
}

QString Currency::formatFixed(int decimals) const
{
    int64_t unit = 1;
    for (int i = decimals; i < 4; ++i)
        unit *= 10;
    const int64_t v = divRoundAway(raw_, unit);
    int64_t denom = 1;
    for (int i = 0; i < decimals; ++i)
        denom *= 10;
    const int64_t a = std::llabs(v);
    QString out = (v < 0 ? QStringLiteral("-") : QString()) + QString::number(a / denom);
    if (decimals > 0)
        out += '.' + QStringLiteral("%1").arg(a % denom, decimals, 10, QChar('0'));
    return out;
}

QString Currency::general() const
{
    QString s = formatFixed(4);
    while (s.endsWith('0'))
        s.chop(1);
    if (s.endsWith('.'))
        s.chop(1);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

Currency Currency::operator*(Currency o) const
{
    __int128 p = __int128(raw_) * o.raw_;
    const bool neg = p < 0;
    const int64_t r = divRoundEven(neg ? -p : p, Scale);
    return fromRaw(neg ? -r : r);
}

Currency Currency::operator/(Currency o) const
{
    if (o.raw_ == 0)
        return {};
    __int128 n = __int128(raw_) * Scale;
    __int128 d = o.raw_;
    const bool neg = (n < 0) != (d < 0);
    const int64_t r = divRoundEven(n < 0 ? -n : n, d < 0 ? -d : d);
    return fromRaw(neg ? -r : r);
}
