/*
 * Tests document numbers, which the cases show as a series prefix, the date as yyyyMMdd and a
 * four-digit daily counter. The clock is fixed at 2026-03-07 09:00, so "today" in every number is
 * known. forToday continues from the highest number dated today in the series' own table. after
 * bumps a given number under today's date. taken, firstFree and nextFree check the number against
 * every holder table of the series, and forToday also skips numbers those tables hold. The counter
 * stops at 9999.
 */
#include "ProgramFolderFixture.h"
#include "common/DocumentNumber.h"
#include "platform/types/Clock.h"

namespace {

// Each series gives a prefix, the table whose rows are counted for today, and the tables whose
// numbers count as taken; customer bills are also held in skfx.
const DocumentNumber::Series Tickets{"XS", "xsglz", {"xsglz"}};
const DocumentNumber::Series CustomerBills{"YS", "ysfx", {"ysfx", "skfx"}};
const DocumentNumber::Series VendorBills{"YF", "yffx", {"yffx"}};

class DocumentNumberTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        // Every expected number below is built from this date; TearDown clears it with an empty
        // date before the folder fixture goes.
        Clock::set(QDateTime(QDate(2026, 3, 7), QTime(9, 0)));
    }
    void TearDown() override
    {
        Clock::set({});
        ProgramFolderFixture::TearDown();
    }
    void keyed(const QString& table, const QString& dh, const QString& kdrq)
    {
        // The values are pasted into the SQL text, so test numbers and dates must not contain a
        // quote.
        exec(QStringLiteral("insert into %1 (dh, kdrq) values ('%2', '%3')").arg(table, dh, kdrq));
    }
};

TEST_F(DocumentNumberTest, FirstOfTheDayIsOne)
{
    keyed("xsglz", "XS202603060042", "2026-03-06");   // yesterday's count is not today's
    EXPECT_EQ(DocumentNumber::forToday(*DM1->AQxsz1, Tickets), QString("XS202603070001"));
}

TEST_F(DocumentNumberTest, ContinuesFromTheHighestOfToday)
{
    // Each case passes a carry, e.g. 0099 becomes 0100, and the width stays four digits.
    const struct { const char* last; const char* next; } cases[] = {
        {"XS202603070001", "XS202603070002"},
        {"XS202603070099", "XS202603070100"},
        {"XS202603079998", "XS202603079999"},
    };
    for (const auto& c : cases) {
        exec("delete from xsglz");
        // A lower row dated today is inserted too, so the result must come from the highest
        // number, not from the only one.
        keyed("xsglz", "XS202603070000", "2026-03-07");
        keyed("xsglz", c.last, "2026-03-07");
        EXPECT_EQ(DocumentNumber::forToday(*DM1->AQxsz1, Tickets), QString(c.next)) << c.last;
        // after needs only the prefix and the last number, not the table, and must agree with
        // forToday.
        EXPECT_EQ(DocumentNumber::after("XS", c.last), QString(c.next)) << c.last;
    }
}

TEST_F(DocumentNumberTest, RefusesTheTenThousandth)
{
    keyed("xsglz", "XS202603079999", "2026-03-07");
    // 9999 is the last counter of a day, so both calls return an empty result.
    EXPECT_FALSE(DocumentNumber::forToday(*DM1->AQxsz1, Tickets));
    EXPECT_FALSE(DocumentNumber::after("XS", "XS202603079999"));
}

TEST_F(DocumentNumberTest, EachTableKeepsItsOwnCounterDatedToday)
{
    keyed("xsglz", "XS202603070007", "2026-03-07");
    keyed("ysfx", "YS202603070003", "2026-03-07");
    EXPECT_EQ(DocumentNumber::forToday(*DM1->AQysfx1, CustomerBills), QString("YS202603070004"));
    // The vendor bill table has no row today, so it starts at 0001 whatever the other tables hold.
    EXPECT_EQ(DocumentNumber::forToday(*DM1->AQyffx1, VendorBills), QString("YF202603070001"));
    // A number kept over midnight continues its counter under the new date.
    Clock::set(QDateTime(QDate(2026, 3, 8), QTime(0, 1)));
    // The counter 0005 becomes 0006, and the date part is replaced by 20260308.
    EXPECT_EQ(DocumentNumber::after("YF", "YF202603070005"), QString("YF202603080006"));
}

TEST_F(DocumentNumberTest, ANumberAnyHolderHoldsIsTakenAndSkipped)
{
    keyed("ysfx", "YS202603070001", "2026-03-07");
    exec("insert into skfx (dh) values ('YS202603070002')");   // its bill paid off
    exec("insert into skfx (dh) values ('YS202603070004')");
    EXPECT_TRUE(DocumentNumber::taken(*DM1->ADOC1, CustomerBills, "YS202603070002"));
    EXPECT_FALSE(DocumentNumber::taken(*DM1->ADOC1, CustomerBills, "YS202603070003"));
    // ysfx alone would give 0002, but skfx holds 0002, so forToday moves on to 0003.
    EXPECT_EQ(DocumentNumber::forToday(*DM1->AQysfx1, CustomerBills), QString("YS202603070003"));
    // firstFree returns its argument unchanged when no holder has it.
    EXPECT_EQ(DocumentNumber::firstFree(*DM1->ADOC1, CustomerBills, "YS202603070003"), QString("YS202603070003"));
    // nextFree starts after its argument: 0004 is held in skfx, so the result is 0005.
    EXPECT_EQ(DocumentNumber::nextFree(*DM1->ADOC1, CustomerBills, "YS202603070003"), QString("YS202603070005"));
    exec("insert into skfx (dh) values ('YS202603079999')");
    // From 9998 the only candidate, 9999, is held, and no counter is left.
    EXPECT_FALSE(DocumentNumber::nextFree(*DM1->ADOC1, CustomerBills, "YS202603079998"));
}

}
