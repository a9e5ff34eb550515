/*
 * Tests Currency, a fixed-point number whose raw value counts ten-thousandths: 0.1 is raw 1000. It
 * covers parsing of decimal text and rounding to four decimals. It also covers two-decimal,
 * one-decimal and shortest formats, conversion from double and exact sums. Values and results
 * beyond ±INT64_MAX raw must be refused with InvalidNumber.
 */
#include "platform/types/Currency.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

// c() dereferences the parse result, so it is only for texts that parse.
Currency c(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

struct FormatCase {
    const char* value;
    const char* two;      // "0.00"
    const char* one;      // "0.0"
    const char* general;  // shortest form
};

TEST(Currency, FormatsHalvesAwayFromZeroAndShortestForm)
{
    // Formatting rounds a half away from zero: 2.875 becomes 2.88 and -0.005 becomes -0.01.
    // Arithmetic and parsing instead take ties to even. A value that rounds to zero prints without
    // a sign.
    const FormatCase cases[] = {
        {"2.875", "2.88", "2.9", "2.875"},
        {"12.345", "12.35", "12.3", "12.345"},
        {"-2.875", "-2.88", "-2.9", "-2.875"},
        {"-0.005", "-0.01", "0.0", "-0.005"},
        {"2.25", "2.25", "2.3", "2.25"},
        {"-2.25", "-2.25", "-2.3", "-2.25"},
        {"0", "0.00", "0.0", "0"},
        {"12.30", "12.30", "12.3", "12.3"},
        {"25.00", "25.00", "25.0", "25"},
        {"1234567.8", "1234567.80", "1234567.8", "1234567.8"},
        {"-0.04", "-0.04", "0.0", "-0.04"},   // no "-0.0"
        {"-922337203685477.5807", "-922337203685477.58", "-922337203685477.6", "-922337203685477.5807"},
        {"0.0001", "0.00", "0.0", "0.0001"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.value);
        const Currency v = c(t.value);
        EXPECT_EQ(v.format2(), QString::fromLatin1(t.two));
        EXPECT_EQ(v.format1(), QString::fromLatin1(t.one));
        EXPECT_EQ(v.general(), QString::fromLatin1(t.general));
    }
}

TEST(Currency, ARealFromTheFileReadsInTheShortestFormAndInSignificantDigitsBeyondMoney)
{
    // A double prints with at most four decimals, so -0.123456 prints as -0.1235. It may lie
    // beyond the money range, as -2.5e17 does, and then prints in exponent form.
    const std::pair<double, const char*> cases[] = {
        {13800138000.0, "13800138000"}, {1.5, "1.5"}, {-0.123456, "-0.1235"}, {0.0, "0"},
        {99999999999999.0, "99999999999999"}, {1e14, "100000000000000"}, {-2.5e17, "-2.5e+17"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Currency::general(value), QString::fromLatin1(text)) << value;
}

TEST(Currency, ProductsAndQuotientsAreTakenToFourDecimalsTiesToEven)
{
    EXPECT_EQ((c("1.15") * c("2.5")).format2(), "2.88");        // 2.875 exactly, then half away
    EXPECT_EQ((c("0.0001") * c("0.5")).raw(), 0);                // 0.00005 -> even 0.0000
    EXPECT_EQ((c("0.0003") * c("0.5")).raw(), 2);                // 0.00015 -> even 0.0002
    EXPECT_EQ((c("-0.0003") * c("0.5")).raw(), -2);
    EXPECT_EQ((c("10") / c("3")).general(), "3.3333");
    EXPECT_EQ((c("2") / c("3")).general(), "0.6667");
    // Dividing by zero gives raw 0, not an error.
    EXPECT_EQ((c("1") / c("0")).raw(), 0);
}

TEST(Currency, SumsAreExact)
{
    // 0.1 is raw 1000, so a thousand additions reach exactly raw 1,000,000, which prints as 100.
    Currency sum;
    for (int i = 0; i < 1000; ++i)
        sum += c("0.1");
    EXPECT_EQ(sum.general(), "100");
    EXPECT_EQ((c("0.1") + c("0.2")).format2(), "0.30");
}

TEST(Currency, ParsesOnlyNumbers)
{
    // A lone sign or point, a trailing sign, exponents, letters and full-width digits are all
    // refused.
    for (const char* bad : {"", ".", "5-", "-", "1.2.3", "abc", "1e5", "１２"})
        EXPECT_FALSE(Currency::parse(QString::fromUtf8(bad)).has_value()) << bad;
    // Surrounding spaces are trimmed, and a missing integer or fraction part is allowed.
    EXPECT_EQ(c(" 12.5 ").general(), "12.5");
    EXPECT_EQ(c("-.5").general(), "-0.5");
    EXPECT_EQ(c("5.").general(), "5");
    EXPECT_EQ(c("12.34567").general(), "12.3457");
    EXPECT_EQ(Currency::fromDouble(12.345).format2(), "12.35");  // 12.345 is not exact as a double
    EXPECT_EQ(Currency::fromDouble(2.675).format2(), "2.68");
    EXPECT_EQ(Currency::fromDouble(99999999999999.0).general(), "99999999999999");   // every digit kept
    EXPECT_EQ(Currency::fromDouble(-123456789012.25).general(), "-123456789012.25");
}

TEST(Currency, MoreDecimalsAreRoundedToFourHoweverManyThereAre)
{
    // The text is 0.1, then forty zeros, then 1: 42 decimals, still rounding to raw 1000.
    const QString fortyTwo = QStringLiteral("0.1") + QString(40, u'0') + QStringLiteral("1");
    EXPECT_EQ(c(fortyTwo.toLatin1().constData()).raw(), 1000);
    EXPECT_EQ(c(fortyTwo.toLatin1().constData()).format2(), "0.10");
    EXPECT_EQ(c("0.00005").raw(), 0);                 // a tie goes to even
    EXPECT_EQ(c("0.00015").raw(), 2);
    EXPECT_EQ(c("0.000050000000000000000000001").raw(), 1);   // past the tie
    EXPECT_EQ(c("-0.000050000000000000000000001").raw(), -1);
    // Rounding at the fourth decimal carries through all the nines into the integer part.
    EXPECT_EQ(c("0.99999999999999999999999999999999999999999").general(), "1");
    EXPECT_EQ(c("0000000000000000000000012.5").general(), "12.5");
}

TEST(Currency, NumbersAndResultsBeyondTheRangeAreRefusedNeverWrapped)
{
    // The limit is symmetric: raw INT64_MAX is 922337203685477.5807, and the negative limit is
    // -INT64_MAX.
    EXPECT_EQ(c("922337203685477.5807").raw(), INT64_MAX);
    EXPECT_EQ(c("-922337203685477.5807").raw(), -INT64_MAX);
    // -922337203685477.58075 is a tie that goes to even, ...5808, one past the limit.
    for (const char* beyond : {"922337203685477.5808", "-922337203685477.58075", "1000000000000000", "99999999999999999999999999"})
        EXPECT_FALSE(Currency::parse(QString::fromLatin1(beyond)).has_value()) << beyond;

    // refusal runs compute and returns the InvalidNumber message, or "computed" when nothing was
    // thrown. what() must give the same message in UTF-8.
    const auto refusal = [](const std::function<void()>& compute) {
        try {
            compute();
        } catch (const InvalidNumber& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), e.message());
            return e.message();
        }
        return QStringLiteral("computed");
    };
    // The product is about 1e16, past the limit near 9.22e14. The message quotes the operands with
    // the operator between them.
    EXPECT_EQ(refusal([] { (void)(c("99999999999999") * c("100")); }), QStringLiteral("“99999999999999×100”不是有效的数值。"));
    EXPECT_EQ(refusal([] { (void)(c("900000000000000") + c("900000000000000")); }),
              QStringLiteral("“900000000000000+900000000000000”不是有效的数值。"));
    EXPECT_EQ(refusal([] { (void)(c("-900000000000000") - c("900000000000000")); }),
              QStringLiteral("“-900000000000000-900000000000000”不是有效的数值。"));
    EXPECT_EQ(refusal([] { (void)(c("100000000000000") / c("0.01")); }), QStringLiteral("“100000000000000/0.01”不是有效的数值。"));
    EXPECT_EQ(refusal([] { (void)Currency::fromDouble(1e300); }), QStringLiteral("“1.0000000000000001e+300”不是有效的数值。"));
    // fromText trims the text before quoting it in its message.
    EXPECT_EQ(refusal([] { (void)Currency::fromText(QStringLiteral(" 12- ")); }), QStringLiteral("“12-”不是有效的数值。"));
    // 99999999999999 × 9 = 899999999999991, which is just under the limit.
    EXPECT_EQ(refusal([] { (void)(c("99999999999999") * c("9")); }), QStringLiteral("computed"));
    EXPECT_EQ(Currency::fromText(QStringLiteral("12.5")).general(), "12.5");
    EXPECT_TRUE(Currency::fromText(QStringLiteral(" ")).isZero());   // an emptied field shows its zero
}

}
