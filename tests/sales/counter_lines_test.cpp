/*
 * Calls the TicketLines functions directly on the shared xsglc query and checks what they write:
 * prices and points for a member's discount, changes of quantity and price, totals, refusal of
 * numbers that cannot be parsed, and how one counter's edits are stored or given up. As the cases
 * show, a Member is built from a discount and a level, and Goods from code, name, unit, mark,
 * price, points base and cost.
 */
#include "ProgramFolderFixture.h"
#include "sales/TicketLines.h"

namespace {

using TicketLines::Goods;
using TicketLines::Member;

const Member Card{"0.9", "金卡"};
const Member WalkIn{"1", "无卡顾客"};

class CounterLinesTest : public ProgramFolderFixture {
protected:
    Query& lines() { return *DM1->AQxsc1; }
    QString line(const QString& field) { return lines().FieldByName(field).AsString(); }
    // The first row's fields as the program reads them, joined by "/".
    std::string cells(const QString& table, const QStringList& fields)
    {
        // Reads through ADOC1 rather than the grid's query, so it sees what the file holds.
        auto q = DM1->ADOC1->Execute("select " + fields.join(',') + " from " + table);
        QStringList texts;
        for (int i = 0; i < fields.size(); ++i)
            texts << q->Fields(i).AsString();
        return texts.join('/').toStdString();
    }
};

TEST_F(CounterLinesTest, PricesALineForTheMember)
{
    TicketLines::show(lines(), "XS202603070001", {});
    // Case 1: 12.5×0.9 = 11.25, points 11.25×2 = 22.5, margin 11.25 - 7.25 = 4. 不打折 keeps 12.5.
    // The walk-in gets no points and a margin of 9.99 - 10 = -0.01.
    const struct { Goods goods; Member member; const char *jg, *bcjf, *maoli; } cases[] = {
        {{"1", "茶杯", "个", "打折", "12.5", "2", "7.25"}, Card, "11.25", "22.5", "4"},
        {{"2", "茶壶", "把", "不打折", "12.5", "2", "7.25"}, Card, "12.5", "25", "5.25"},
        {{"3", "茶盘", "个", "打折", "9.99", "1", "10"}, WalkIn, "9.99", "0", "-0.01"},
        {{"4", "茶叶", "克", "", "3", "0.5", "1"}, Card, "3", "1.5", "2"},   // any mark but 打折 is full price
    };
    for (const auto& c : cases) {
        TicketLines::append(lines(), "XS202603070001", c.goods, c.member);
        EXPECT_EQ(line("jg"), c.jg) << c.goods.ppgg.toStdString();
        EXPECT_EQ(line("je"), c.jg);
        EXPECT_EQ(line("sl"), "1");
        EXPECT_EQ(line("bj"), "dz");
        EXPECT_EQ(line("bcjf"), c.bcjf);
        EXPECT_EQ(line("cbje"), c.goods.cbjg);
        EXPECT_EQ(line("maoli"), c.maoli);
    }
    EXPECT_EQ(count("xsglc", "dh='XS202603070001' and bj='dz'"), 4);
    // 11.25 + 12.5 + 9.99 + 3 = 36.74, and the points 22.5 + 25 + 0 + 1.5 = 49.
    const auto sum = TicketLines::totals(lines());
    EXPECT_EQ(sum.sl.general(), "4");
    EXPECT_EQ(sum.je.general(), "36.74");
    EXPECT_EQ(sum.bcjf.general(), "49");
}

TEST_F(CounterLinesTest, RepricingFollowsTheMemberAndKeepsCost)
{
    TicketLines::show(lines(), "XS1", {});
    TicketLines::append(lines(), "XS1", {"1", "茶杯", "个", "打折", "10", "1", "6"}, WalkIn);
    // Quantity 3 at 10 makes the cost 3×6 = 18.
    TicketLines::change(lines(), "3", "10", "30", WalkIn);
    EXPECT_EQ(line("cbje"), "18");
    EXPECT_EQ(line("bcjf"), "0");   // a walk-in line keeps no points after a change
    // The card discounts 打折 to 9: amount 27, points 27×1, margin 27 - 18 = 9.
    TicketLines::reprice(lines(), Card);
    EXPECT_EQ(line("zk"), "0.9");
    EXPECT_EQ(line("jg"), "9");
    EXPECT_EQ(line("je"), "27");
    EXPECT_EQ(line("bcjf"), "27");
    EXPECT_EQ(line("maoli"), "9");
    EXPECT_EQ(scalar("select je from xsglc"), "27");
}

TEST_F(CounterLinesTest, AReturnLowersTheTotals)
{
    TicketLines::show(lines(), "XS1", {});
    TicketLines::append(lines(), "XS1", {"1", "茶杯", "个", "不打折", "10", "1", "6"}, Card);
    TicketLines::append(lines(), "XS1", {"2", "茶壶", "个", "不打折", "4", "1", "3"}, Card);
    // The second line becomes a return of -1 at 4: cost -3, margin -1, points -4. The totals are 1
    // - 1 = 0 and 10 - 4 = 6.
    TicketLines::change(lines(), "-1", "4", "-4", Card);
    EXPECT_EQ(line("cbje"), "-3");
    EXPECT_EQ(line("maoli"), "-1");
    EXPECT_EQ(line("bcjf"), "-4");
    const auto sum = TicketLines::totals(lines());
    EXPECT_EQ(sum.sl.general(), "0");
    EXPECT_EQ(sum.je.general(), "6");
}

TEST_F(CounterLinesTest, ANumberThatIsNoNumberWritesNothing)
{
    TicketLines::show(lines(), "XS1", {});
    TicketLines::append(lines(), "XS1", {"1", "茶杯", "个", "打折", "10", "1", "6"}, WalkIn);
    // Neither "5-" nor "." parses; each call throws and the stored row stays at zk 1, quantity 1
    // and amount 10.
    EXPECT_ANY_THROW(TicketLines::change(lines(), "5-", "10", "50", Card));
    EXPECT_ANY_THROW(TicketLines::reprice(lines(), {".", "金卡"}));
    EXPECT_EQ(cells("xsglc", {"zk", "sl", "je"}), "1/1/10");
}

// Two counters on one file: A has resumed ticket R, B holds its own changes to R and a new ticket.
TEST_F(CounterLinesTest, EachCounterStoresOrGivesUpOnlyItsOwnChanges)
{
    exec("insert into xsglc (id, dh, bj) values (1, 'R', 'yz'), (2, 'R', 'yz'), (3, 'R', 'yz'), (4, 'R', 'yz'),"
         "(11, 'R', 'dz'), (12, 'R', 'ds'), (13, 'N', 'dz')");   // 11 to 13: counter B's
    exec("update xsglc set bj='ds' where id in (1, 3)");           // deleted at counter A
    exec("insert into xsglc (id, dh, bj) values (21, 'R', 'dz'), (22, 'R', 'dz')");   // added at A
    const TicketLines::Edits a{.added = {21, 22}, .deleted = {1, 3}};

    // A sees R's stored lines (B's deletion of 12 is B's until B stores it) with its own changes.
    TicketLines::show(lines(), "R", a);
    // All nine rows stay in the file; show only filters which ones the grid sees.
    EXPECT_EQ(cells("xsglc", {"count(*)"}), "9");
    QStringList shown;
    for (lines().First(); !lines().Eof(); lines().Next())
        shown << line("id");
    // A's deletions 1 and 3 and B's unstored 11 are hidden. B's 12 still shows, because its 'ds'
    // belongs to B. A's 21 and 22 show.
    EXPECT_EQ(shown, (QStringList{"2", "4", "12", "21", "22"}));

    // Giving up removes A's added rows and sets A's deleted rows back to 'yz'; B's rows are left
    // as they were.
    TicketLines::giveUp(*DM1->ADOC1, "R", a);
    EXPECT_EQ(cells("(select * from xsglc order by id)", {"group_concat(id || bj, ' ')"}), "1yz 2yz 3yz 4yz 11dz 12ds 13dz");

    exec("insert into xsglc (id, dh, bj) values (21, 'R', 'dz')");
    exec("update xsglc set bj='ds' where id=1");
    // store runs inside a Transaction that the test commits.
    Transaction t(*DM1->ADOC1);
    TicketLines::store(*DM1->ADOC1, "R", {.added = {21}, .deleted = {1}});
    t.commit();
    // Storing drops the deleted row 1 and marks the added row 21 'yz'; B's rows are unchanged.
    EXPECT_EQ(cells("(select * from xsglc order by id)", {"group_concat(id || bj, ' ')"}), "2yz 3yz 4yz 11dz 12ds 13dz 21yz");
}

}
