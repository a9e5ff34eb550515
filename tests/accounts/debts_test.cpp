/*
 * Calls the Debts rules directly, with no dialog. settle lowers the bill with a given number by an
 * amount paid, and unsettle takes back the repayment at DM1->AQskfx1's current row. recordSaleDebt
 * files a sale's debt as a customer bill, and dropTicketBills removes a ticket's bills. Results
 * are read back from yffx, ysfx and the shared queries.
 */
#include "DebtFixture.h"
#include "accounts/Debts.h"
#include "data/DataModule.h"
#include "platform/db/Query.h"

namespace {
// Dereferences the parse result, so every literal passed here must parse.
Currency money(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }
}

class DebtRulesTest : public DebtFixture<> {
protected:
    // A shop file from before bill numbers were unique, which may hold a number twice.
    void numbersHeldTwice()
    {
        // Swaps each number index for a plain index, so the same dh can be inserted twice.
        for (const QString table : {"yffx", "ysfx"}) {
            exec("drop index ix_" + table + "_dh");
            exec("create index ix_" + table + "_dh on " + table + " (dh)");
        }
    }
};

TEST_F(DebtRulesTest, SettlingLowersTheFirstBillAndDeletesItAtExactlyZero)
{
    vendorBill("YF202603150001", "100");
    Debts::settle(Debts::Vendor, "YF202603150001", money("99.99"));
    // 100 - 99.99 leaves 0.01, so the bill stays; paying that 0.01 brings it to exactly 0 and
    // deletes it.
    EXPECT_EQ(owed("yffx", "YF202603150001"), "0.01");
    Debts::settle(Debts::Vendor, "YF202603150001", money("0.01"));
    EXPECT_EQ(count("yffx"), 0);
}

TEST_F(DebtRulesTest, OverpayingTurnsTheBillAroundAndARefundClosesIt)
{
    customerBill("YS202603150001", "50");
    Debts::settle(Debts::Customer, "YS202603150001", money("80"));
    // 50 - 80 = -30; settling -30 brings it to 0.
    EXPECT_EQ(owed("ysfx", "YS202603150001"), "-30");
    Debts::settle(Debts::Customer, "YS202603150001", money("-30"));
    EXPECT_EQ(count("ysfx"), 0);
}

TEST_F(DebtRulesTest, OnlyTheFirstOfSeveralBillsWithOneNumberChanges)
{
    numbersHeldTwice();
    vendorBill("YF202603150001", "10");
    vendorBill("YF202603150001", "20");
    Debts::settle(Debts::Vendor, "YF202603150001", money("4"));
    // Only the lower id changes: 10 - 4 = 6.
    EXPECT_EQ(scalar("select qk from yffx order by id"), "6");
    EXPECT_EQ(scalar("select qk from yffx order by id desc"), "20");
}

TEST_F(DebtRulesTest, SettlingAMissingBillChangesNothing)
{
    vendorBill("YF202603150001", "10");
    Debts::settle(Debts::Vendor, "YF202603150002", money("4"));
    EXPECT_EQ(owed("yffx", "YF202603150001"), "10");
}

TEST_F(DebtRulesTest, UnsettlingRaisesTheBillOrMakesItAgainFromTheRepayment)
{
    customerBill("YS202603150001", "10");
    exec("insert into skfx(shbj,rq,dh,hybm,hymc,je,jsr,bz) values('已审核','2026-03-12','YS202603150001','1001','李四',-4,'王五','退')");
    exec("insert into skfx(shbj,rq,dh,hybm,hymc,je,jsr,bz) values('已审核','2026-03-13','YS202603150007','1002','赵六',25.5,'王五','结清')");
    Query* paid = DM1->AQskfx1;
    paid->SQL.setText("select * from skfx order by id");
    paid->Open();
    // The first row is the -4 refund on bill 0001, and taking it back gives 10 + (-4) = 6.
    Debts::unsettle(Debts::Customer);   // a refund taken back lowers the bill
    EXPECT_EQ(owed("ysfx", "YS202603150001"), "6");
    paid->Next();
    // Bill 0007 is absent, so unsettle makes it from the repayment's date, card, name, amount,
    // handler and remark, leaving the entry day empty.
    Debts::unsettle(Debts::Customer);
    EXPECT_EQ(row("select rq,hybm,hymc,qk,jsr,bz,kdrq from ysfx "
                     "where dh='YS202603150007'"),
              QStringLiteral("2026-03-13|1002|赵六|25.5|王五|结清|"));
}

TEST_F(DebtRulesTest, ASaleDebtIsABillUnderTheTicketNumber)
{
    Debts::recordSaleDebt({.ticket = "XS202603150003", .date = "2026-03-14", .card = "1001", .member = "李四",
                           .handler = "张三", .owed = money("40")});
    EXPECT_EQ(row("select dh,rq,kdrq,hybm,hymc,qk,jsr,bz from ysfx"),
              QStringLiteral("XS202603150003|2026-03-14|2026-03-14|1001|李四|40|张三|XS202603150003"));
    EXPECT_EQ(DM1->AQysfx1->RecordCount(), 1);   // the shared query keeps the new bill
}

TEST_F(DebtRulesTest, DroppingATicketsBillsLeavesOthersAndAnEmptyView)
{
    numbersHeldTwice();
    customerBill("XS202603150003", "40");
    customerBill("XS202603150003", "5");
    customerBill("YS202603150001", "7");
    Debts::dropTicketBills("XS202603150003");
    EXPECT_EQ(count("ysfx"), 1);
    // The query stays open but empty, even though the YS bill remains in the table.
    EXPECT_TRUE(DM1->AQysfx1->Active());
    EXPECT_EQ(DM1->AQysfx1->RecordCount(), 0);
}
