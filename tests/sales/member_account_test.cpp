// A member's points and spending as sales and exchanges change them: each finds its member by
// its own rule, what a credit adds its debit takes off to the ten-thousandth, and the walk-in
// customer's tickets earn no points.
#include "checkout_fixture.h"
#include "data/DataModule.h"
#include "sales/MemberAccount.h"
#include "sales/TicketLines.h"

namespace {

using MemberAccountTest = CheckoutFixture;

TEST_F(MemberAccountTest, ACreditAndItsDebitLeaveTheMemberRowAsItWas)
{
    addMember("8001", "王五", "100.1", "500.07");
    addMember("8001", "王六", "7", "7");   // the same card under another name is another member
    exec("insert into kh (bm,mc,zjf) values ('8002','赵七',40)");   // no spending yet
    const auto members = [this] { return rows("select bm,mc,zjf,ifnull(zxf,'无') from kh where bm<>'0' order by id"); };

    const auto sale = MemberAccount::Member::ofTicket("8001", "王五");
    ASSERT_TRUE(MemberAccount::credit(sale, {.points = money("12.3456"), .spending = money("12.3")}));
    EXPECT_EQ(members(), (QStringList{"8001 / 王五 / 112.4456 / 512.37", "8001 / 王六 / 7 / 7", "8002 / 赵七 / 40 / 无"}));
    ASSERT_TRUE(MemberAccount::debit(sale, {.points = money("12.3456"), .spending = money("12.3")}));
    EXPECT_EQ(members(), (QStringList{"8001 / 王五 / 100.1 / 500.07", "8001 / 王六 / 7 / 7", "8002 / 赵七 / 40 / 无"}));

    // An exchange moves the points alone: the spending is not written, not even as 0.
    const auto exchange = MemberAccount::Member::ofExchange("8002");
    ASSERT_TRUE(MemberAccount::debit(exchange, {.points = money("39.99")}));
    EXPECT_EQ(members().last(), "8002 / 赵七 / 0.01 / 无");
    ASSERT_TRUE(MemberAccount::credit(exchange, {.points = money("39.99")}));
    EXPECT_EQ(members().last(), "8002 / 赵七 / 40 / 无");
}

// A ticket names its member by card and name, an exchange by the card alone; a member named by
// neither rule is not there, and nothing is written.
TEST_F(MemberAccountTest, SalesFindTheirMemberByCardAndNameExchangesByTheCardAlone)
{
    addMember("8001", "王五", "100", "500");
    addMember("8001", "王六", "7", "7");
    const struct {
        const char* name;
        MemberAccount::Member member;
        bool found;
        QStringList rows;
    } cases[] = {
        {"ticket of the second name", MemberAccount::Member::ofTicket("8001", "王六"), true,
         {"8001 / 王五 / 100 / 500", "8001 / 王六 / 8 / 8"}},
        {"ticket under a name the card is not", MemberAccount::Member::ofTicket("8001", "王七"), false,
         {"8001 / 王五 / 100 / 500", "8001 / 王六 / 7 / 7"}},
        {"ticket of an unknown card", MemberAccount::Member::ofTicket("8003", "王五"), false,
         {"8001 / 王五 / 100 / 500", "8001 / 王六 / 7 / 7"}},
        {"exchange: the card's first member", MemberAccount::Member::ofExchange("8001"), true,
         {"8001 / 王五 / 101 / 501", "8001 / 王六 / 7 / 7"}},
        {"exchange of an unknown card", MemberAccount::Member::ofExchange("8003"), false,
         {"8001 / 王五 / 100 / 500", "8001 / 王六 / 7 / 7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("update kh set zjf=100, zxf=500 where mc='王五'");
        exec("update kh set zjf=7, zxf=7 where mc='王六'");
        EXPECT_EQ(MemberAccount::credit(c.member, {.points = money("1"), .spending = money("1")}), c.found);
        EXPECT_EQ(rows("select bm,mc,zjf,zxf from kh where bm<>'0' order by id"), c.rows);
    }
}

// Lines rung up for the walk-in customer carry no points, whatever the goods' points factor:
// her checkout adds only the amount due to her row.
TEST_F(MemberAccountTest, TheWalkInCardEarnsNoPoints)
{
    addGoods("6901", "矿泉水", "20", "1.2");   // points factor 1
    addMember("8001", "王五", "100", "500");
    showTicket();
    const qint64 line = TicketLines::append(*DM1->AQxsc1, Number,
                                            {.txm = "6901", .ppgg = "矿泉水", .dw = "瓶", .zkbj = "打折", .yjg = "5", .jfjs = "1", .cbjg = "1.2"},
                                            {.zk = "1", .dj = TicketLines::WalkIn});
    ticket.edits.added << line;
    ticket.totalQuantity = money("1");
    ticket.totalAmount = money("5");

    Posting::checkOut(ticket, money("5"));

    EXPECT_EQ(rows("select bcjf from xsglc"), QStringList{"0"});
    EXPECT_EQ(rows("select bm,mc,zjf,zxf from kh order by id"), (QStringList{"0 / 无卡顾客 / 0 / 5", "8001 / 王五 / 100 / 500"}));
}

}
