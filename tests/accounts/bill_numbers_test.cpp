// Debt bill numbers with another program on the same shop file: a number is stored once, and a
// number a repayment names is never given to another bill.
#include "DebtFixture.h"
#include "accounts/DebtBillDialog.h"
#include "accounts/DebtLists.h"
#include "accounts/RepaymentLists.h"
#include "OtherProgram.h"
#include "platform/db/DbError.h"

namespace {

// A bill keyed in today by another program.
void storeBill(OtherProgram& other, const QString& table, const QString& dh)
{
    other.exec(QStringLiteral("insert into %1(kdrq,dh,rq,qk,jsr) values('2026-03-15','%2','2026-03-15',9,'别人')").arg(table, dh));
}

class VendorBillNumbers : public DebtFixture<TFyffx1> {
protected:
    // Types a bill of `amount` for 华丰 into the open dialog and saves it.
    static void typeBill(TFtjyffx1* d, const char* amount)
    {
        d->Edit1->setText(QStringLiteral("华丰"));
        d->Edit2->setText(QString::fromLatin1(amount));
        d->Edit3->setText(QStringLiteral("王五"));
        d->BitBtn1->click();
    }
    QStringList bills() { return rows("select dh, qk, jsr from yffx order by id"); }
};

class CustomerBillNumbers : public DebtFixture<TFysfx1> {};

}

TEST_F(VendorBillNumbers, ANumberAnotherProgramStoredMovesTheBillOnAndTheDialogShowsWhatWasStored)
{
    open(Fyffx1);
    OtherProgram other;
    nextDialog<TFtjyffx1>([&](TFtjyffx1* d) {
        ASSERT_EQ(d->dh->text(), "YF202603150001");
        storeBill(other, "yffx", "YF202603150001");   // keyed in there while this one was typed
        typeBill(d, "10");
        EXPECT_EQ(d->dh->text(), "YF202603150003");   // counting on from the number stored
        storeBill(other, "yffx", "YF202603150003");
        storeBill(other, "yffx", "YF202603150004");
        typeBill(d, "20");
        EXPECT_EQ(d->dh->text(), "YF202603150006");
        d->close();
    });
    click(list->SB44);
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(' ').toStdString();
    EXPECT_EQ(bills(), (QStringList{"YF202603150001 / 9 / 别人", "YF202603150002 / 10 / 王五", "YF202603150003 / 9 / 别人",
                                    "YF202603150004 / 9 / 别人", "YF202603150005 / 20 / 王五"}));
    // The list shows its bills under the numbers stored, and their total.
    QStringList shown;
    for (int i = 0; i < DM1->AQyffx1->RecordCount(); ++i)
        shown << DM1->AQyffx1->displayText(i, DM1->AQyffx1->fieldIndex("dh"));
    EXPECT_EQ(shown, (QStringList{"YF202603150002", "YF202603150005"}));
    EXPECT_EQ(panel(2), "30");
    // And the file itself holds each number once.
    EXPECT_THROW(storeBill(other, "yffx", "YF202603150002"), DbError);
}

TEST_F(VendorBillNumbers, TheDaysLastNumberStoredElsewhereRefusesTheSaveAndWritesNothing)
{
    vendorBill("YF202603159998", "5");
    open(Fyffx1);
    OtherProgram other;
    nextDialog<TFtjyffx1>([&](TFtjyffx1* d) {
        ASSERT_EQ(d->dh->text(), "YF202603159999");
        storeBill(other, "yffx", "YF202603159999");
        typeBill(d, "10");
        EXPECT_FALSE(d->isVisible());
    });
    click(list->SB44);
    expectMessages({{"每天录入不可超过9999单！", Warning, ui::Icon::Warning}});
    EXPECT_EQ(bills(), (QStringList{"YF202603159998 / 5 / 张三", "YF202603159999 / 9 / 别人"}));
}

// Bill YS…0001 was keyed in today and paid off: the repayment that closed it still names it,
// and taking that repayment back makes the bill again under its number.
TEST_F(CustomerBillNumbers, ANumberARepaymentNamesIsNotGivenAgain)
{
    exec("insert into skfx(shbj,rq,dh,hybm,hymc,je,jsr,bz) values('已审核','2026-03-15','YS202603150001','1001','李四',30,'王五','')");
    member("1002", "赵六");
    open(Fysfx1);
    nextDialog<TFtjysfx1>([](TFtjysfx1* d) {
        EXPECT_EQ(d->dh->text(), "YS202603150002");
        d->Edit1->setText("1002");
        d->Edit2->setText("50");
        d->Edit3->setText("王五");
        d->BitBtn1->click();
        d->close();
    });
    click(list->SB44);

    auto* paid = Fskfx1 = new TFskfx1;
    paid->show();
    QApplication::setActiveWindow(paid);
    user.answers = {ui::Answer::Ok};
    click(paid->SB33);   // 反审, confirmed
    delete paid;
    EXPECT_EQ(rows("select dh, hybm, qk from ysfx order by dh"),
              (QStringList{"YS202603150001 / 1001 / 30", "YS202603150002 / 1002 / 50"}));
}
