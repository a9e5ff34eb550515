#include "Currency.h"
#include <cmath>
#include <cstdlib>

namespace {
// The raw values money holds; symmetric, so a negated value holds too.
constexpr __int128 Largest = INT64_MAX;

bool inRange(__int128 raw) { return raw <= Largest && raw >= -Largest; }

// a / b to the nearest integer, ties to even (b > 0).
__int128 divRoundEven(__int128 a, __int128 b)
{
    __int128 q = a / b, r = a % b;
    if (r < 0) { r += b; q -= 1; }
    __int128 twice = 2 * r;
    if (twice > b || (twice == b && (q & 1)))
        q += 1;
    return q;
}
// a / b to the nearest integer, halves away from zero (b > 0).
int64_t divRoundAway(int64_t a, int64_t b)
{
    int64_t q = std::llabs(a) / b, r = std::llabs(a) % b;
    if (2 * r >= b)
        q += 1;
    return a < 0 ? -q : q;
}

// The result of a op b; beyond the range the operation is named in the refusal.
Currency checked(__int128 raw, Currency a, const char* op, Currency b)
{
    if (!inRange(raw))
        throw InvalidNumber(a.general() + QString::fromUtf8(op) + b.general());
    return Currency::fromRaw(int64_t(raw));
}
}

InvalidNumber::InvalidNumber(const QString& number)
    : std::invalid_argument(QStringLiteral("“%1”不是有效的数值。").arg(number).toStdString()),
      message_(QStringLiteral("“%1”不是有效的数值。").arg(number))
{
}

// The whole part and the fraction apart, so that large values keep their exact digits.
Currency Currency::fromDouble(double v)
{
    const double whole = std::trunc(v);
    if (std::fabs(whole) < 1e15) {   // false for NaN too
        const __int128 raw = __int128(whole) * Scale + __int128(std::nearbyint((v - whole) * Scale));
        if (inRange(raw))
            return fromRaw(int64_t(raw));
    }
    throw InvalidNumber(QString::number(v, 'g', 17));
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
    const QString frac = dot < 0 ? QString() : s.mid(dot + 1);
    if (whole.isEmpty() && frac.isEmpty())
        return std::nullopt;
    for (QChar c : whole + frac)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    // Ten-thousandths of the whole part and the first four decimals; the decimals after
    // them only decide the rounding.
    __int128 raw = 0;
    for (QChar c : whole) {
        raw = raw * 10 + (c.unicode() - '0');
        if (raw > Largest)
            return std::nullopt;
    }
    for (int i = 0; i < 4; ++i)
        raw = raw * 10 + (i < frac.size() ? frac[i].unicode() - '0' : 0);
    if (frac.size() > 4) {
        const int next = frac[4].unicode() - '0';
        bool more = false;
        for (qsizetype i = 5; i < frac.size() && !more; ++i)
            more = frac[i] != u'0';
        if (next > 5 || (next == 5 && (more || (raw & 1))))
            raw += 1;
    }
    if (!inRange(raw))
        return std::nullopt;
    return fromRaw(int64_t(neg ? -raw : raw));
}

Currency Currency::fromText(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    if (const auto value = parse(text))
        return *value;
    throw InvalidNumber(text.trimmed());
}

Currency Currency::rounded(int decimals) const
{
    int64_t unit = 1;
    for (int i = decimals; i < 4; ++i)
        unit *= 10;
    return fromRaw(divRoundAway(raw_, unit) * unit);
}

// Written right to left into one buffer: every number a grid, a total or a posted line shows
// passes here.
QString Currency::formatFixed(int decimals) const
{
    int64_t unit = 1;
    for (int i = decimals; i < 4; ++i)
        unit *= 10;
    const int64_t v = divRoundAway(raw_, unit);
    uint64_t a = v < 0 ? 0 - uint64_t(v) : uint64_t(v);
    char text[32];
    char* const end = text + sizeof text;
    char* p = end;
    for (int i = 0; i < decimals; ++i, a /= 10)
        *--p = char('0' + a % 10);
    if (decimals > 0)
        *--p = '.';
    do
        *--p = char('0' + a % 10);
    while (a /= 10);
    if (v < 0)
        *--p = '-';
    return QString::fromLatin1(p, end - p);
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

QString Currency::general(double value)
{
    return std::fabs(value) < 1e14 ? fromDouble(value).general() : QString::number(value, 'g', 15);
}

Currency Currency::operator+(Currency o) const
{
    return checked(__int128(raw_) + o.raw_, *this, "+", o);
}

Currency Currency::operator-(Currency o) const
{
    return checked(__int128(raw_) - o.raw_, *this, "-", o);
}

Currency Currency::operator*(Currency o) const
{
    const __int128 p = __int128(raw_) * o.raw_;
    const __int128 r = divRoundEven(p < 0 ? -p : p, Scale);
    return checked(p < 0 ? -r : r, *this, "×", o);
}

Currency Currency::operator/(Currency o) const
{
    if (o.raw_ == 0)
        return {};
    const __int128 n = __int128(raw_) * Scale;
    const __int128 d = o.raw_;
    const __int128 r = divRoundEven(n < 0 ? -n : n, d < 0 ? -d : d);
    return checked((n < 0) != (d < 0) ? -r : r, *this, "/", o);
}
