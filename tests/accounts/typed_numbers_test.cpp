#include "FailedChange.h"
#include "accounts/DebtBillDialog.h"
#include "accounts/DebtLists.h"
#include "accounts/IncomeExpenseDialog.h"
#include "accounts/IncomeExpenseList.h"
#include "accounts/RepaymentDialog.h"
#include "accounts/RepaymentLists.h"

namespace {

// A vendor bill of 100 and the lists of vendor debts, vendor repayments and income and
// expense open.
class TypedAmounts : public ChangeFixture {
protected:
    void SetUp() override
    {
        ChangeFixture::SetUp();
        exec("insert into yffx(kdrq,dh,rq,ghs,qk,jsr,bz) values('2026-03-15','YF202603150001','2026-03-15','华丰',100,'张三','')");
        debts = open(Fyffx1);
        paid = open(Ffkfx1);
        incomes = open(Fszfx1);
    }
    QString stored() { return scalar("select group_concat(qk) from yffx") + QString::number(count("fkfx") + count("szfx")); }

    TFyffx1* debts;
    TFfkfx1* paid;
    TFszfx1* incomes;
};

// An amount pasted in that is no number is refused as such, not as a zero amount; with the
// other fields filled, nothing is written and the dialog keeps what was typed.
TEST_F(TypedAmounts, AnAmountThatIsNoNumberIsReportedAsAnInvalidNumber)
{
    const QString before = stored();
    const auto saveWith = [](QDialog* d, QLineEdit* amount, QAbstractButton* save) {
        amount->setText(QStringLiteral("12-"));
        ChangeFixture::save(d, save);
        EXPECT_EQ(amount->text(), QStringLiteral("12-"));
    };
    inDialog<TFtjfkfx1>([&](TFtjfkfx1* d) {
        d->chooseBill({QStringLiteral("华丰")}, QStringLiteral("YF202603150001"));
        d->Edit5->setText(QStringLiteral("王五"));
        saveWith(d, d->Edit4, d->BitBtn1);
    });
    click(paid->SB44);
    inDialog<TFtjyffx1>([&](TFtjyffx1* d) {
        d->Edit1->setText(QStringLiteral("华丰"));
        d->Edit3->setText(QStringLiteral("王五"));
        saveWith(d, d->Edit2, d->BitBtn1);
    });
    click(debts->SB44);
    inDialog<TFtjszfx1>([&](TFtjszfx1* d) {
        d->Edit1->setText(QStringLiteral("王五"));
        d->Edit2->setText(QStringLiteral("房租"));
        saveWith(d, d->Edit3, d->BitBtn1);
    });
    click(incomes->SB44);
    EXPECT_EQ(stored(), before);
    ASSERT_EQ(user.messages.size(), 3u) << user.texts().join(u'|').toStdString();
    for (const auto& m : user.messages) {
        EXPECT_EQ(m.text, QStringLiteral("“12-”不是有效的数值。"));
        EXPECT_EQ(m.icon, ui::Icon::Error);
    }
}

}
