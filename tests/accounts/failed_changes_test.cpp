/*
 * Makes one account write at a time fail at a named table event and expects expectNothingLeft to
 * find the five tables, the five lists' queries and the next moves as they were. SetUp seeds
 * bills, repayments, income and expense, then opens every list. Each case pairs a name and an
 * event, such as "before insert on fkfx", with a function that clicks through one write.
 */
#include "FailedChange.h"
#include "accounts/DebtBillDialog.h"
#include "accounts/DebtLists.h"
#include "accounts/IncomeExpenseDialog.h"
#include "accounts/IncomeExpenseList.h"
#include "accounts/RepaymentDialog.h"
#include "accounts/RepaymentLists.h"
#include "reports/DebtPrintForms.h"

namespace {

// Both debt lists, both repayment lists and the income and expense list open: open bills,
// audited and reversed repayments (one of a bill paid off since) and the day's income and
// expense.
class AccountChanges : public ChangeFixture, public ::testing::WithParamInterface<ChangeFixture::Case<AccountChanges>> {
public:
    void SetUp() override
    {
        ChangeFixture::SetUp();
        // Created before the lists open and deleted in TearDown.
        Fdyyffx1 = new TFdyyffx1;
        exec("insert into yg(xm) values('王五')");
        exec("insert into kh(bm,mc) values('1001','李四')");
        exec("insert into yffx(kdrq,dh,rq,ghs,qk,jsr,bz) values('2026-03-15','YF202603150001','2026-03-15','华丰',100,'张三','')");
        exec("insert into yffx(kdrq,dh,rq,ghs,qk,jsr,bz) values('2026-03-15','YF202603150002','2026-03-15','华丰',30,'张三','')");
        exec("insert into ysfx(kdrq,dh,rq,hybm,hymc,qk,jsr,bz) values('2026-03-15','YS202603150001','2026-03-15','1001','李四',80,'张三','')");
        // The cases reverse row 2 to reach the payment whose bill is gone, where reversing must
        // insert the bill again.
        for (const char* row : {"'已审核','YF202603150001',40", "'未审核','YF202603150001',10",
                                "'已审核','YF202603010009',25"})   // its bill paid off since
            exec(QStringLiteral("insert into fkfx(shbj,dh,je,rq,ghs,jsr,bz) values(%1,'2026-03-15','华丰','王五','付')")
                     .arg(QString::fromUtf8(row)));
        // Row 1 is the receipt whose bill is gone, used by the case that remakes a customer bill.
        for (const char* row : {"'已审核','YS202603150001',20", "'已审核','YS202603010009',15"})
            exec(QStringLiteral("insert into skfx(shbj,dh,je,rq,hybm,hymc,jsr,bz) values(%1,'2026-03-15','1001','李四','王五','收')")
                     .arg(QString::fromUtf8(row)));
        exec("insert into szfx(rq,lb,xm,se,ze,jsr,bz) values('2026-03-15','收入','租金',100,0,'王五','')");
        exec("insert into szfx(rq,lb,xm,se,ze,jsr,bz) values('2026-03-15','支出','水电',0,30,'王五','')");
        vendorDebts = open(Fyffx1);
        customerDebts = open(Fysfx1);
        vendorPaid = open(Ffkfx1);
        customerPaid = open(Fskfx1);
        incomes = open(Fszfx1);
    }
    void TearDown() override
    {
        delete Fdyyffx1;
        ChangeFixture::TearDown();
    }

    TFyffx1* vendorDebts;
    TFysfx1* customerDebts;
    TFfkfx1* vendorPaid;
    TFskfx1* customerPaid;
    TFszfx1* incomes;
};

TEST_P(AccountChanges, AFailedWriteLeavesTheFileTheListsAndTheNextMovesAsTheyWere)
{
    expectNothingLeft(GetParam(), {"yffx", "ysfx", "fkfx", "skfx", "szfx"},
                      {DM1->AQyffx1, DM1->AQysfx1, DM1->AQfkfx1, DM1->AQskfx1, DM1->AQszfx1});
}

// A payment of `amount` on the vendor bill YF202603150001 (owing 100).
void payVendor(AccountChanges& t, const char* amount)
{
    t.inDialog<TFtjfkfx1>([amount](TFtjfkfx1* d) {
        d->chooseBill({QStringLiteral("华丰")}, QStringLiteral("YF202603150001"));
        d->Edit4->setText(QString::fromLatin1(amount));
        d->Edit5->setText(QStringLiteral("王五"));
        ChangeFixture::save(d, d->BitBtn1);
    });
    // An amount of 100 pays the bill off exactly, so its row is deleted instead of updated. That
    // is why one case fails at "before delete on yffx".
    t.click(t.vendorPaid->SB44);
}

void payCustomer(AccountChanges& t)
{
    t.inDialog<TFtjskfx1>([](TFtjskfx1* d) {
        d->chooseBill({QStringLiteral("1001"), QStringLiteral("李四")}, QStringLiteral("YS202603150001"));
        d->Edit4->setText(QStringLiteral("5"));
        d->Edit5->setText(QStringLiteral("王五"));
        ChangeFixture::save(d, d->BitBtn1);
    });
    t.click(t.customerPaid->SB44);
}

// The reversed payment of 10 modified to 12.
void modifyPayment(AccountChanges& t)
{
    // Row 1 is the unaudited payment of 10.
    DM1->AQfkfx1->MoveTo(1);
    t.inDialog<TFtjfkfx1>([](TFtjfkfx1* d) {
        d->Edit4->setText(QStringLiteral("12"));
        ChangeFixture::save(d, d->BitBtn1);
    });
    t.click(t.vendorPaid->SB55);
}

void reversePayment(AccountChanges& t, TRepaymentList* list, int row)
{
    list->DBGrid1->dataSet()->MoveTo(row);
    t.confirm(list->SB33);
}

void addVendorBill(AccountChanges& t)
{
    t.inDialog<TFtjyffx1>([](TFtjyffx1* d) {
        d->Edit1->setText(QStringLiteral("华丰"));
        d->Edit2->setText(QStringLiteral("50"));
        d->Edit3->setText(QStringLiteral("王五"));
        ChangeFixture::save(d, d->BitBtn1);
    });
    t.click(t.vendorDebts->SB44);
}

void modifyVendorBill(AccountChanges& t)
{
    t.inDialog<TFtjyffx1>([](TFtjyffx1* d) {
        d->Edit2->setText(QStringLiteral("60"));
        ChangeFixture::save(d, d->BitBtn1);
    });
    t.click(t.vendorDebts->SB55);
}

void addCustomerBill(AccountChanges& t)
{
    t.inDialog<TFtjysfx1>([](TFtjysfx1* d) {
        d->Edit1->setText(QStringLiteral("1001"));
        d->Edit2->setText(QStringLiteral("50"));
        d->Edit3->setText(QStringLiteral("王五"));
        ChangeFixture::save(d, d->BitBtn1);
    });
    t.click(t.customerDebts->SB44);
}

void addExpense(AccountChanges& t)
{
    t.inDialog<TFtjszfx1>([](TFtjszfx1* d) {
        d->Edit1->setText(QStringLiteral("王五"));
        d->Edit2->setText(QStringLiteral("房租"));
        d->Edit3->setText(QStringLiteral("500"));
        ChangeFixture::save(d, d->BitBtn1);
    });
    t.click(t.incomes->SB44);
}

void modifyIncome(AccountChanges& t)
{
    t.inDialog<TFtjszfx1>([](TFtjszfx1* d) {
        d->Edit3->setText(QStringLiteral("70"));
        ChangeFixture::save(d, d->BitBtn1);
    });
    t.click(t.incomes->SB55);
}

// One action may appear under several events, so each of its writes fails in turn. A payment of 5
// inserts into fkfx and lowers yffx from 100 to 95.
const ChangeFixture::Case<AccountChanges> Cases[] = {
    {"PaymentAdd_RowRefused", "before insert on fkfx", [](AccountChanges& t) { payVendor(t, "5"); }},
    {"PaymentAdd_BillRefused", "before update on yffx", [](AccountChanges& t) { payVendor(t, "5"); }},
    {"PaymentAdd_PaidOffBillKept", "before delete on yffx", [](AccountChanges& t) { payVendor(t, "100"); }},
    {"PaymentModify_RowRefused", "before update on fkfx", modifyPayment},
    {"PaymentModify_BillRefused", "before update on yffx", modifyPayment},
    {"PaymentReverse_BillRefused", "before update on yffx", [](AccountChanges& t) { reversePayment(t, t.vendorPaid, 0); }},
    {"PaymentReverse_MarkRefused", "before update on fkfx", [](AccountChanges& t) { reversePayment(t, t.vendorPaid, 0); }},
    {"PaymentReverse_BillRemadeRefused", "before insert on yffx", [](AccountChanges& t) { reversePayment(t, t.vendorPaid, 2); }},
    {"PaymentDelete_Refused", "before delete on fkfx", [](AccountChanges& t) { t.confirm(t.vendorPaid->SB66); }},
    {"ReceiptAdd_BillRefused", "before update on ysfx", payCustomer},
    {"ReceiptReverse_BillRemadeRefused", "before insert on ysfx", [](AccountChanges& t) { reversePayment(t, t.customerPaid, 1); }},
    {"ReceiptReverse_MarkRefused", "before update on skfx", [](AccountChanges& t) { reversePayment(t, t.customerPaid, 0); }},
    {"VendorBillAdd_Refused", "before insert on yffx", addVendorBill},
    {"VendorBillModify_Refused", "before update on yffx", modifyVendorBill},
    {"VendorBillDelete_Refused", "before delete on yffx", [](AccountChanges& t) { t.confirm(t.vendorDebts->SB66); }},
    {"CustomerBillAdd_Refused", "before insert on ysfx", addCustomerBill},
    {"ExpenseAdd_Refused", "before insert on szfx", addExpense},
    {"IncomeModify_Refused", "before update on szfx", modifyIncome},
    {"IncomeDelete_Refused", "before delete on szfx", [](AccountChanges& t) { t.confirm(t.incomes->SB66); }},
};

// caseName names each instance after its case.
INSTANTIATE_TEST_SUITE_P(EachWrite, AccountChanges, ::testing::ValuesIn(Cases), caseName<ChangeFixture::Case<AccountChanges>>);

}
