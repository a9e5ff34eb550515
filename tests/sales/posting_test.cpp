/*
 * Checks, at the data level, how the sales entry screen's ticket is posted and reversed, using
 * CheckoutFixture's helpers to build goods, members and lines and Posting's checkOut, storeTicket
 * and takeBack to act. A checkout stores the header as audited and the draft ('dz') lines as
 * stored ('yz') lines, writes one xsfx ledger row per line, and moves each line's quantity out of
 * stock, recreating vanished goods. It then credits the member and books any shortfall or
 * overpayment on a refund as a ysfx bill. A failure anywhere leaves the file and the shared
 * queries as before. ReversalTest checks a sale out in its SetUp, then reverses it through
 * AuditMark::reverse, including a forced failure at each write.
 */
#include "checkout_fixture.h"
#include "FailedChange.h"
#include "platform/db/DbError.h"

namespace {

using PostingTest = CheckoutFixture;

TEST_F(PostingTest, StoresTheHeaderWritesOneLedgerRowPerLineAndTakesEachFromStock)
{
    addGoods("6901", "矿泉水", "20", "1.2");
    addLine("6901", "矿泉水", "2", "2.5", "1.2");
    addLine("6901", "矿泉水", "3", "2.5", "1.2");
    showTicket();

    // The 20 paid covers the 12.5 due, so no bill is written.
    Posting::checkOut(ticket, money("20"));

    EXPECT_EQ(rows("select shbj,dh,kdrq,zhidan,rq,jsr,hybm,hymc,bcjf,bz,hjsl,hjje from xsglz"),
              QStringList{"已审核 / XS202612120001 / 2026-12-12 / 收银员 / 2026-12-11 / 李四 / 0 / 无卡顾客 / 0 / 送货上门 / 5 / 12.5"});
    // Each ledger row holds je = sl*jg (2*2.5 = 5), cbje = sl*cbjg (2*1.2 = 2.4) and maoli =
    // je-cbje (2.6).
    EXPECT_EQ(rows("select dh,rq,txm,ppgg,dw,sl,jg,je,cbjg,cbje,maoli,hybm,hymc,jsr,bz from xsfx order by id"),
              (QStringList{"XS202612120001 / 2026-12-11 / 6901 / 矿泉水 / 瓶 / 2 / 2.5 / 5 / 1.2 / 2.4 / 2.6 / 0 / 无卡顾客 / 李四 / 送货上门",
                           "XS202612120001 / 2026-12-11 / 6901 / 矿泉水 / 瓶 / 3 / 2.5 / 7.5 / 1.2 / 3.6 / 3.9 / 0 / 无卡顾客 / 李四 / 送货上门"}));
    // Stock falls by 2+3: 20-5 = 15, valued 15*1.2 = 18.
    EXPECT_EQ(rows("select kcsl,kcjg,kcje from sp"), QStringList{"15 / 1.2 / 18"});
    EXPECT_EQ(count("xsglc", "bj='dz'"), 0);
    EXPECT_EQ(count("xsglc", "bj='yz'"), 2);
    EXPECT_EQ(count("ysfx"), 0);
    // The entry screen's header query holds the stored ticket, the stock list's the goods moved.
    EXPECT_EQ(DM1->AQxsz1->RecordCount(), 1);
    EXPECT_EQ(DM1->AQkcfx1->FieldByName("kcsl").AsString(), "15");
}

TEST_F(PostingTest, GoodsGoneSinceTheLineComeBackAsUnknownWithTheStockOwedAndReturnsRaiseTheStock)
{
    addGoods("6902", "可乐", "10", "2");
    // The quote in the name tests that it is stored as written.
    addLine("6901", "矿泉'水", "4", "2.5", "1.25");   // its goods row was deleted meanwhile
    addLine("6902", "可乐", "-3", "3", "2");          // a return
    showTicket();

    // The amount due is 4*2.5 - 3*3 = 1, paid in full.
    Posting::checkOut(ticket, money("1"));

    // The returned 3 raise 可乐 from 10 to 13 (26 at 2), leaving its other fields alone. The
    // vanished goods come back as 未知 with the stock owed: -4 at its line's cost 1.25 is -5.
    EXPECT_EQ(rows("select lb,ifnull(ztbj,''),txm,ppgg,dw,kcsl,kcjg,kcje,ifnull(xj,'') from sp order by id"),
              (QStringList{"饮料 / 打折 / 6902 / 可乐 / 瓶 / 13 / 2 / 26 / 5", "未知 /  / 6901 / 矿泉'水 / 瓶 / -4 / 1.25 / -5 / "}));
}

// The owed amount is the due minus the paid, given as text; a null pointer means no bill is
// expected.
struct DebtCase {
    const char* due;
    const char* paid;
    const char* owed;   // nullptr: no bill
};

class PostingDebtTest : public CheckoutFixture, public ::testing::WithParamInterface<DebtCase> {};

TEST_P(PostingDebtTest, BooksWhatIsOwedEitherWayAsACustomerBillNumberedWithTheTicket)
{
    const DebtCase c = GetParam();
    addGoods("6901", "矿泉水", "20", "1.2");
    // One unit at the due price makes the ticket's total equal to the due.
    addLine("6901", "矿泉水", "1", c.due, "1.2");   // the ticket's total: its amount due
    showTicket();

    Posting::checkOut(ticket, money(c.paid));

    if (!c.owed)
        EXPECT_EQ(count("ysfx"), 0);
    else
        EXPECT_EQ(rows("select dh,rq,kdrq,hybm,hymc,jsr,qk,bz from ysfx"),
                  QStringList{QStringLiteral("XS202612120001 / 2026-12-11 / 2026-12-11 / 0 / 无卡顾客 / 李四 / %1 / XS202612120001")
                                  .arg(QLatin1String(c.owed))});
}

// Bills are written for a nonzero difference: 100-60 = 40, -50-(-60) = 10, -50-(-40) = -10.
// Overpaying a sale leaves no bill.
INSTANTIATE_TEST_SUITE_P(Payments, PostingDebtTest,
                         ::testing::Values(DebtCase{"100", "60", "40"},      // a sale paid short
                                           DebtCase{"100", "100", nullptr},  // paid in full
                                           DebtCase{"100", "120", nullptr},  // overpaid: change
                                           DebtCase{"0", "0", nullptr},
                                           DebtCase{"-50", "-60", "10"},     // a refund paid back too much
                                           DebtCase{"-50", "-50", nullptr},
                                           DebtCase{"-50", "-40", "-10"}));  // paid back short: the shop owes

TEST_F(PostingTest, TheMemberGetsThePointsAndTheRoundedAmountDue)
{
    addGoods("6901", "矿泉水", "20", "1.2");
    addMember("8001", "王五", "100", "500");
    addMember("8001", "王六", "7", "7");   // the same card under another name is another member
    // The ticket is rung up for the first of the two members sharing card 8001.
    asMember("8001", "王五", "100");
    addLine("6901", "矿泉水", "1", "12.34", "1.2", "12.34");
    showTicket();

    Posting::checkOut(ticket, money("12.3"));

    // Points gain the full 12.34 and spending gains the amount rounded to 12.3. The other member
    // of the same card is untouched.
    EXPECT_EQ(rows("select mc,zjf,zxf from kh order by id"), (QStringList{"无卡顾客 / 0 / 0", "王五 / 112.34 / 512.3", "王六 / 7 / 7"}));
    // The header keeps the unrounded amount.
    EXPECT_EQ(rows("select hjje,bcjf from xsglz"), QStringList{"12.34 / 12.34"});
    EXPECT_EQ(rows("select je from xsfx"), QStringList{"12.34"});
}

TEST_F(PostingTest, AWalkInSaleCreditsOnlyAWalkInMemberRowThatExists)
{
    exec("delete from kh");   // a shop file made before the walk-in customer came with a new shop
    addGoods("6901", "矿泉水", "20", "1.2");
    addLine("6901", "矿泉水", "1", "8", "1.2");
    showTicket();
    Posting::checkOut(ticket, money("8"));
    // With no walk-in row, the checkout writes no member row and still completes.
    EXPECT_EQ(count("kh"), 0);

    addMember("0", "无卡顾客", "0", "0");
    // A second ticket is needed because the first is already stored.
    startTicket(QStringLiteral("XS202612120002"));
    addLine("6901", "矿泉水", "1", "8", "1.2");
    showTicket();
    Posting::checkOut(ticket, money("8"));
    // The walk-in row gains spending only.
    EXPECT_EQ(rows("select zjf,zxf from kh"), QStringList{"0 / 8"});
}

TEST_F(PostingTest, AResumedTicketKeepsItsNumberAndDayAndDropsItsDeletedLines)
{
    addGoods("6901", "矿泉水", "20", "1.2");
    // A suspended ticket of an earlier day, as left by a suspension.
    exec("insert into xsglz (shbj,dh,kdrq,rq,zhidan,jsr,hybm,hymc) values ('未审核','XS202612010007','2026-12-01','2026-12-01','早班','李四','0','无卡顾客')");
    startTicket(QStringLiteral("XS202612010007"));
    ticket.resumed = true;
    exec("insert into xsglc (dh,bj,txm,ppgg,dw,sl,jg,je,cbjg,cbje) values "
         "('XS202612010007','yz','6901','矿泉水','瓶',1,2,2,1.2,1.2), ('XS202612010007','ds','6901','矿泉水','瓶',5,2,10,1.2,6)");
    // The second stored line ('ds') was deleted at this counter, so the checkout removes it.
    ticket.edits.deleted = {2};   // deleted at this counter
    addLine("6901", "矿泉水", "3", "2", "1.2");
    ticket.totalQuantity = money("4");
    ticket.totalAmount = money("8");
    showTicket();
    // The header query holds the suspended tickets, as when a ticket is resumed from them.
    reopen(DM1->AQxsz1, "SELECT * FROM xsglz where shbj='未审核' order by id");

    Posting::checkOut(ticket, money("8"));

    // The number and the opening day stay; the sale date and cashier become this checkout's.
    EXPECT_EQ(rows("select shbj,dh,kdrq,zhidan,rq from xsglz"), QStringList{"已审核 / XS202612010007 / 2026-12-01 / 收银员 / 2026-12-11"});
    EXPECT_EQ(rows("select id,bj,sl from xsglc"), (QStringList{"1 / yz / 1", "3 / yz / 3"}));
    EXPECT_EQ(rows("select sl from xsfx order by id"), (QStringList{"1", "3"}));
}

// Its first checkout left 30 owing, paid off since; the ticket was reversed, and then the
// repayment taken back, which made its bill again.
TEST_F(PostingTest, AReversedTicketCheckedOutAgainOwesOnItsOneBill)
{
    addGoods("6901", "矿泉水", "20", "1.2");
    exec("insert into xsglz (shbj,dh,kdrq,rq,hybm,hymc) values ('未审核','XS202612010007','2026-12-01','2026-12-01','0','无卡顾客')");
    // The bill left by the first checkout, made again when the repayment was taken back.
    exec("insert into ysfx (dh,rq,hybm,hymc,qk,jsr,bz) values ('XS202612010007','2026-12-01','0','无卡顾客',30,'李四','XS202612010007')");
    startTicket(QStringLiteral("XS202612010007"));
    ticket.resumed = true;
    addLine("6901", "矿泉水", "4", "10", "1.2");
    showTicket();
    reopen(DM1->AQxsz1, "SELECT * FROM xsglz where shbj='未审核' order by id");

    // 4*10 = 40 due, 25 paid, so 15 more is owed.
    Posting::checkOut(ticket, money("25"));

    // The 15 is added to the one existing bill: 30+15 = 45.
    EXPECT_EQ(rows("select dh,qk from ysfx"), QStringList{"XS202612010007 / 45"});
}

TEST_F(PostingTest, SuspendStoresTheTicketUncheckedWithoutPostingIt)
{
    addGoods("6901", "矿泉水", "20", "1.2");
    addLine("6901", "矿泉水", "1", "2", "1.2");
    showTicket();

    // Storing as not audited is the suspension: the lines are kept, but there is no ledger and no
    // stock movement.
    Posting::storeTicket(ticket, AuditMark::NotAudited);

    EXPECT_EQ(rows("select shbj,dh from xsglz"), QStringList{"未审核 / XS202612120001"});
    EXPECT_EQ(count("xsglc", "bj='yz'"), 1);
    EXPECT_EQ(count("xsfx"), 0);
    EXPECT_EQ(rows("select kcsl from sp"), QStringList{"20"});
}

TEST_F(PostingTest, AFailurePartWayLeavesNothingOfTheSaleBehind)
{
    addGoods("6901", "矿泉水", "20", "1.2");
    addMember("8001", "王五", "100", "500");
    asMember("8001", "王五", "100");
    // 2*5 = 10 due and 4 paid, so a bill of 6 is attempted after the ledger, stock and member
    // writes.
    addLine("6901", "矿泉水", "2", "5", "1.2", "10");
    showTicket();
    // The ledger query is opened so that its contents after the failure can be checked.
    reopen(DM1->AQxsfx1, "select*from xsfx");
    // The debt bill, written after the ledger rows and the stock, cannot be stored.
    exec("create trigger full_disk before insert on ysfx begin select raise(abort, 'database or disk is full'); end");

    EXPECT_THROW(Posting::checkOut(ticket, money("4")), DbError);

    EXPECT_EQ(count("xsglz"), 0);
    EXPECT_EQ(count("xsfx"), 0);
    // The line is still a draft, so the ticket can be checked out again.
    EXPECT_EQ(count("xsglc", "bj='dz'"), 1);
    // Stock is still 20, valued at 24.
    EXPECT_EQ(rows("select kcsl,kcje from sp"), QStringList{"20 / 24"});
    EXPECT_EQ(rows("select zjf,zxf from kh order by id"), (QStringList{"0 / 0", "100 / 500"}));
    // Nor do the shared queries show what was undone.
    EXPECT_EQ(DM1->AQxsz1->RecordCount(), 0);
    EXPECT_EQ(DM1->AQxsfx1->RecordCount(), 0);
    EXPECT_EQ(DM1->AQkcfx1->FieldByName("kcsl").AsString(), "20");
}

// The reversal beside the checkout: a member's ticket of a sale and a return, paid short,
// checked out and taken back.
class ReversalTest : public CheckoutFixture {
protected:
    void SetUp() override
    {
        CheckoutFixture::SetUp();
        addGoods("6901", "矿泉水", "20", "1.2");
        addGoods("6902", "可乐", "10", "2");
        addMember("8001", "王五", "100.5", "500");
        asMember("8001", "王五", "100.5");
        addLine("6901", "矿泉水", "2", "2.5", "1.2", "5");
        addLine("6902", "可乐", "-1", "3.36", "2", "-3.36");
        showTicket();
        // Due is 2*2.5 - 3.36 = 1.64, counted as 1.6 for spending and the bill. The member goes to
        // 100.5+1.64 = 102.14 and 500+1.6 = 501.6, and the bill is 1.6-1 = 0.6. Stock moves to 18
        // (21.6) and 11 (22).
        Posting::checkOut(ticket, money("1"));
        EXPECT_EQ(rows("select kcsl,kcje from sp order by id"), (QStringList{"18 / 21.6", "11 / 22"}));
        EXPECT_EQ(rows("select zjf,zxf from kh where bm='8001'"), QStringList{"102.14 / 501.6"});
        EXPECT_EQ(rows("select dh,qk from ysfx"), QStringList{"XS202612120001 / 0.6"});
        // The ticket list on the ticket, the browser on its lines.
        reopen(DM1->AQxsz1, "SELECT * FROM xsglz where dh='XS202612120001'");
        reopen(DM1->AQxsc1, "SELECT * FROM xsglc where dh='XS202612120001'");
    }
    QStringList ticketRows() { return rows("select shbj,dh,hybm,hymc,hjsl,hjje,bcjf from xsglz"); }
    // The ticket list's reversal of the ticket, past its guards and question: true when done.
    static bool reverse() { return !AuditMark::reverse(*DM1->AQxsz1, [] { return Posting::takeBack(*DM1->AQxsz1); }); }
    QStringList lineRows() { return rows("select dh,bj,txm,sl,je,bcjf from xsglc order by id"); }
};

TEST_F(ReversalTest, PutsTheStockAndTheMemberBackAndLeavesTheTicketSuspended)
{
    // Everything the SetUp checkout moved comes back, to the ten-thousandth.
    ASSERT_TRUE(reverse());

    EXPECT_EQ(rows("select txm,kcsl,kcjg,kcje from sp order by id"), (QStringList{"6901 / 20 / 1.2 / 24", "6902 / 10 / 2 / 20"}));
    EXPECT_EQ(rows("select bm,mc,zjf,zxf from kh order by id"), (QStringList{"0 / 无卡顾客 / 0 / 0", "8001 / 王五 / 100.5 / 500"}));
    // The header keeps its totals and its member, only suspended.
    EXPECT_EQ(ticketRows(), QStringList{"未审核 / XS202612120001 / 8001 / 王五 / 1 / 1.64 / 1.64"});
    // The stored lines stay, so the ticket can be checked out again.
    EXPECT_EQ(lineRows(), (QStringList{"XS202612120001 / yz / 6901 / 2 / 5 / 5", "XS202612120001 / yz / 6902 / -1 / -3.36 / -3.36"}));
    EXPECT_EQ(count("xsfx"), 0);
    EXPECT_EQ(count("ysfx"), 0);
}

TEST_F(ReversalTest, AMemberNoLongerThereRefusesItAndChangesNothing)
{
    // Renaming the member means that card 8001 under the ticket's name no longer exists.
    exec("update kh set mc='王六' where bm='8001'");

    EXPECT_FALSE(reverse());

    EXPECT_EQ(rows("select kcsl,kcje from sp order by id"), (QStringList{"18 / 21.6", "11 / 22"}));
    // The renamed member keeps the checkout's credit.
    EXPECT_EQ(rows("select mc,zjf,zxf from kh where bm='8001'"), QStringList{"王六 / 102.14 / 501.6"});
    EXPECT_EQ(ticketRows(), QStringList{"已审核 / XS202612120001 / 8001 / 王五 / 1 / 1.64 / 1.64"});
    EXPECT_EQ(count("xsfx"), 2);
    EXPECT_EQ(count("ysfx"), 1);
}

// A write of the reversal fails, first or last: the file and every query on it are as before.
class ReversalFailureTest : public ReversalTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ReversalFailureTest, LeavesEverythingAsItWas)
{
    // Built from the connection, the tables to compare afterwards, and the trigger clause of the
    // write that is made to fail.
    FailedChange failed(DM1->ADOC1, {"sp", "kh", "xsglz", "xsglc", "xsfx", "ysfx"}, QString::fromUtf8(GetParam()));

    EXPECT_THROW(reverse(), DbError);

    failed.expectFileUnchanged();
    EXPECT_EQ(ticketRows(), QStringList{"已审核 / XS202612120001 / 8001 / 王五 / 1 / 1.64 / 1.64"});
    // Every shared query must show the stored file, not the undone writes.
    for (Query* shown : {DM1->AQxsz1, DM1->AQkh1, DM1->AQkcfx1, DM1->AQxsc1, DM1->AQxsfx1, DM1->AQysfx1})
        FailedChange::expectShowsTheFile(shown);
}

// One case per write, in the order the reversal makes them: the member first, the second line's
// stock, the bill, and the header mark last.
INSTANTIATE_TEST_SUITE_P(Writes, ReversalFailureTest,
                         ::testing::Values("before update on kh",                           // the member, first
                                           "before update on sp when new.txm='6902'",       // the second line's stock
                                           "before delete on ysfx",                         // the bill
                                           "before update on xsglz"));                      // the mark, last

}
