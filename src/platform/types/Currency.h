#pragma once
#include <QString>
#include <cstdint>
#include <optional>

// Money and quantities: fixed point with four decimals, so sums are exact.
class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(int64_t raw) { Currency c; c.raw_ = raw; return c; }
    static Currency fromInt(int64_t v) { return fromRaw(v * Scale); }
    // Nearest ten-thousandth, ties to even.
    static Currency fromDouble(double v);
    // Decimal text with an optional sign; nullopt for anything that is not a number.
    static std::optional<Currency> parse(const QString& text);

    int64_t raw() const { return raw_; }
    double toDouble() const { return double(raw_) / Scale; }
    bool isZero() const { return raw_ == 0; }

    // "0.00" and "0.0": halves away from zero.
    QString format2() const { return formatFixed(2); }
    QString format1() const { return formatFixed(1); }
    QString formatFixed(int decimals) const;
    // Shortest general form: no trailing zeros, no separators, "0" for zero.
    QString general() const;

    // Rounded to the given decimals, halves away from zero.
    Currency rounded(int decimals) const;

    Currency operator+(Currency o) const { return fromRaw(raw_ + o.raw_); }
    Currency operator-(Currency o) const { return fromRaw(raw_ - o.raw_); }
    Currency operator-() const { return fromRaw(-raw_); }
    Currency& operator+=(Currency o) { raw_ += o.raw_; return *this; }
    Currency& operator-=(Currency o) { raw_ -= o.raw_; return *this; }
    // Products and quotients are taken to four decimals, ties to even.
    Currency operator*(Currency o) const;
    Currency operator/(Currency o) const;
    auto operator<=>(const Currency&) const = default;

private:
    int64_t raw_ = 0;
};
