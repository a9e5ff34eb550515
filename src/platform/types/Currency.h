#pragma once
#include <QString>
#include <cstdint>
#include <optional>
#include <stdexcept>

// A number the program cannot take: a typed text that is no number, or a value or result
// beyond the range of money. Its text is the program's one message for it, shown in the
// application's error box.
class InvalidNumber : public std::invalid_argument {
public:
    explicit InvalidNumber(const QString& number);
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Money and quantities: fixed point with four decimals, so sums are exact. Typed numbers are
// taken exactly or refused, never turned into something else: more decimals are rounded to
// four, and a number or a result beyond the range (about ±922 337 203 685 477) is refused.
class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(int64_t raw) { Currency c; c.raw_ = raw; return c; }
    static Currency fromInt(int64_t v) { return fromRaw(v * Scale); }
    // Nearest ten-thousandth, ties to even; beyond the range throws InvalidNumber.
    static Currency fromDouble(double v);
    // Decimal text with an optional sign, more decimals taken to four (nearest, ties to
    // even); nullopt for anything that is not a number or lies beyond the range.
    static std::optional<Currency> parse(const QString& text);
    // The number an entry field holds: an empty field counts as zero (it shows its empty
    // value); any other text that is no number, or beyond the range, throws InvalidNumber.
    [[nodiscard]] static Currency fromText(const QString& text);

    int64_t raw() const { return raw_; }
    double toDouble() const { return double(raw_) / Scale; }
    bool isZero() const { return raw_ == 0; }

    // "0.00" and "0.0": halves away from zero.
    QString format2() const { return formatFixed(2); }
    QString format1() const { return formatFixed(1); }
    QString formatFixed(int decimals) const;
    // Shortest general form: no trailing zeros, no separators, "0" for zero.
    QString general() const;
    // A number the file holds as a real, as the program shows it: within money's reach its
    // shortest general form (four decimals at most), beyond it 15 significant digits.
    static QString general(double value);

    // Rounded to the given decimals, halves away from zero.
    Currency rounded(int decimals) const;

    // A result beyond the range throws InvalidNumber naming the operation.
    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator-() const { return fromRaw(-raw_); }
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    // Products and quotients are taken to four decimals, ties to even.
    Currency operator*(Currency o) const;
    Currency operator/(Currency o) const;
    auto operator<=>(const Currency&) const = default;

private:
    int64_t raw_ = 0;
};
