// Repayments and bills worked on from two programs on one shop file: each repayment comes off
// the bill as stored, a change the other program made first is refused before anything is
// typed, one made while typing is refused with nothing half-written, and the lists show what
// is stored.
#include "DebtFixture.h"
#include "OtherProgram.h"
#include "accounts/DebtBillDialog.h"
#include "accounts/DebtLists.h"
#include "accounts/RepaymentDialog.h"
#include "accounts/RepaymentLists.h"

namespace {

const QString Changed = QStringLiteral("这条数据已被另一个程序或窗口修改或删除，本次操作没有保存。请重新查询后再试！");

// Bill YF202603150001 of 华丰, and the other program on the same file.
class RepaymentsElsewhere : public DebtFixture<TFfkfx1> {
protected:
    void SetUp() override
    {
        DebtFixture::SetUp();
        employee("王五");
        other.emplace();
    }
    void TearDown() override
    {
        other.reset();
        DebtFixture::TearDown();
    }
    // A repayment of today on the bill, of `je`, marked `shbj`.
    void paid(const char* shbj, const char* je)
    {
        exec(QStringLiteral("insert into fkfx(shbj,rq,dh,ghs,je,jsr,bz) values('%1','2026-03-15','YF202603150001','华丰',%2,'王五','')")
                 .arg(QLatin1String(shbj), QLatin1String(je)));
    }
    QString shown(const char* column) { return DM1->AQfkfx1->FieldByName(QLatin1String(column)).AsString(); }
    QStringList repayments() { return rows("select shbj, je from fkfx order by id"); }

    std::optional<OtherProgram> other;
};

}

TEST_F(RepaymentsElsewhere, PaymentsFromTwoProgramsEachComeOffWhatIsStored)
{
    vendorBill("YF202603150001", "100");
    open(Ffkfx1);
    nextDialog<TFtjfkfx1>([this](TFtjfkfx1* d) {
        d->chooseBill({QStringLiteral("华丰")}, QStringLiteral("YF202603150001"));
        ASSERT_EQ(d->Edit3->text(), "100");
        // Paid there meanwhile.
        other->exec("insert into fkfx(shbj,rq,dh,ghs,je,jsr) values('已审核','2026-03-15','YF202603150001','华丰',30,'赵六')");
        other->exec("update yffx set qk=70 where dh='YF202603150001'");
        d->Edit4->setText("50");
        d->Edit5->setText("王五");
        click(d->BitBtn1);
        d->close();
    });
    click(list->SB44);
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(' ').toStdString();
    EXPECT_EQ(owed("yffx", "YF202603150001"), "20");
    EXPECT_EQ(repayments(), (QStringList{"已审核 / 30", "已审核 / 50"}));
    EXPECT_EQ(panel(2), "50");
}

TEST_F(RepaymentsElsewhere, AReversalTakenThereFirstIsRefusedBeforeTheQuestion)
{
    vendorBill("YF202603150001", "60");
    paid("已审核", "40");
    open(Ffkfx1);
    other->exec("update fkfx set shbj='未审核'");
    other->exec("update yffx set qk=100");
    click(list->SB33);
    expectMessages({{"数据已经反审！", Warning, ui::Icon::Warning}});
    EXPECT_EQ(owed("yffx", "YF202603150001"), "100");
    EXPECT_EQ(shown("shbj"), "未审核");
}

TEST_F(RepaymentsElsewhere, ARepaymentDeletedThereIsRefusedAndLeavesTheList)
{
    vendorBill("YF202603150001", "60");
    paid("已审核", "40");
    open(Ffkfx1);
    other->exec("delete from fkfx");
    click(list->SB33);
    expectMessages({{Changed, "错误", ui::Icon::Error}});
    EXPECT_EQ(owed("yffx", "YF202603150001"), "60");
    EXPECT_EQ(DM1->AQfkfx1->RecordCount(), 0);
    EXPECT_EQ(panel(2), "0");
}

// The list shows a reversed repayment of 40; there it was changed to 45 and applied again.
TEST_F(RepaymentsElsewhere, AModifyOfARepaymentAuditedThereIsRefusedBeforeAnythingIsTyped)
{
    vendorBill("YF202603150001", "100");
    paid("未审核", "40");
    open(Ffkfx1);
    other->exec("update fkfx set je=45, shbj='已审核'");
    other->exec("update yffx set qk=55");
    click(list->SB55);
    expectMessages({{"审核数据不可修改，请先反审！", Warning, ui::Icon::Warning}});
    EXPECT_TRUE(user.modalClasses.empty());
    EXPECT_EQ(shown("je"), "45");
    EXPECT_EQ(panel(2), "45");
}

TEST_F(RepaymentsElsewhere, AChangeThereWhileTypingIsRefusedWithNothingHalfWritten)
{
    vendorBill("YF202603150001", "100");
    paid("未审核", "40");
    open(Ffkfx1);
    nextDialog<TFtjfkfx1>([this](TFtjfkfx1* d) {
        other->exec("update fkfx set je=45, shbj='已审核'");
        other->exec("update yffx set qk=55");
        d->Edit4->setText("50");
        click(d->BitBtn1);
        click(d->BitBtn1);   // tried again: the payment there is not counted twice
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->Edit4->text(), "50");
        d->close();
    });
    click(list->SB55);
    expectMessages({{Changed, "错误", ui::Icon::Error}, {Changed, "错误", ui::Icon::Error}});
    EXPECT_EQ(owed("yffx", "YF202603150001"), "55");
    EXPECT_EQ(repayments(), QStringList{"已审核 / 45"});
    EXPECT_EQ(shown("je"), "45");
    EXPECT_EQ(shown("shbj"), "已审核");
}

TEST_F(RepaymentsElsewhere, ABillRepaidThereIsModifiedFromWhatIsStored)
{
    vendorBill("YF202603150001", "100");
    auto* bills = Fyffx1 = new TFyffx1;
    bills->show();
    QApplication::setActiveWindow(bills);
    other->exec("update yffx set qk=70");   // a repayment of 30 stored there
    nextDialog<TFtjyffx1>([this](TFtjyffx1* d) {
        EXPECT_EQ(d->Edit2->text(), "70");
        d->Edit4->setText("月结");
        click(d->BitBtn1);
    });
    click(bills->SB55);
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(' ').toStdString();
    EXPECT_EQ(row("select qk, bz from yffx"), "70|月结");
    EXPECT_EQ(bills->StatusBar1->panelText(2), "70");
    delete bills;
}
