/*
 * Tests of vendor repayments (fkfx, paying bills in yffx) and customer repayments (skfx, paying
 * bills in ysfx) through their lists, dialogs, pickers, query and print form. The two fixtures
 * seed repayments directly with paid, and DebtFixture supplies bills, employees and owed. The
 * tests show that a saved repayment is stored audited and subtracts its amount from the bill's qk,
 * and that a bill paid down to zero is removed. A reverse audit adds the amount back, recreating
 * the bill if it no longer exists.
 */
#include "DebtFixture.h"
#include "accounts/BillPickers.h"
#include "accounts/DebtLists.h"
#include "accounts/RepaymentDialog.h"
#include "accounts/RepaymentLists.h"
#include "accounts/RepaymentQuery.h"
#include "masterdata/EmployeePicker.h"
#include "reports/DebtPrintForms.h"
#include <QLayout>

namespace {

// Seeds vendor repayments with handler 王五 and remark 付. The vendor defaults to 华丰 and is quoted,
// while je is inserted unquoted as a number.
class VendorRepayments : public DebtFixture<TFfkfx1> {
protected:
    void paid(const QString& shbj, const QString& rq, const QString& dh, const QString& je, const QString& ghs = "华丰")
    {
        exec(QStringLiteral("insert into fkfx(shbj,rq,dh,ghs,je,jsr,bz) values('%1','%2','%3',%4,%5,'王五','付')")
                 .arg(shbj, rq, dh, Sql::quote(ghs), je));
    }
};

// Seeds customer repayments on the fixed bill YS202603010001 with card, name and handler. The name
// and handler are quoted.
class CustomerRepayments : public DebtFixture<TFskfx1> {
protected:
    void paid(const QString& shbj, const QString& rq, const QString& card, const QString& name, const QString& je,
              const QString& jsr = "王五")
    {
        exec(QStringLiteral("insert into skfx(shbj,rq,dh,hybm,hymc,je,jsr,bz) values('%1','%2','YS202603010001','%3',%4,%5,%6,'')")
                 .arg(shbj, rq, card, Sql::quote(name), je, Sql::quote(jsr)));
    }
};

}

// On 2026-03-15 only the 30 and -4.5 repayments show, so the total is 30 - 4.5 = 25.5. Row 1 is
// the unaudited one and is the only row painted red.
TEST_F(VendorRepayments, OpensOnTodaysRepaymentsWithTheirTotalAndMarks)
{
    paid("已审核", "2026-03-14", "YF202603010001", "7");
    paid("已审核", "2026-03-15", "YF202603010001", "30");
    paid("未审核", "2026-03-15", "YF202603010002", "-4.5");
    open(Ffkfx1);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("本店还款（采购付款）"));
    EXPECT_EQ(gridTitles(), QStringList({"审核", "日期", "欠款单号", "厂商", "付款金额", "经办人", "备注"}));
    EXPECT_EQ(DM1->AQfkfx1->RecordCount(), 2);
    EXPECT_EQ(QStringList({panel(0), panel(2), panel(4)}), QStringList({"总计", "25.5", "默认显示当天数据"}));
    EXPECT_FALSE(list->redRule(ui::GridRow(DM1->AQfkfx1, 0)));
    EXPECT_TRUE(list->redRule(ui::GridRow(DM1->AQfkfx1, 1)));
    EXPECT_TRUE(list->audited);
    const auto* buttons = list->Panel1->layout();
    // In the button panel, SB33 sits directly before SB44.
    EXPECT_EQ(buttons->indexOf(list->SB33) + 1, buttons->indexOf(list->SB44));   // 反审 first
}

TEST_F(VendorRepayments, AnEmptyDayShowsNoRowsAndZero)
{
    open(Ffkfx1);
    EXPECT_EQ(DM1->AQfkfx1->RecordCount(), 0);
    EXPECT_EQ(panel(2), QStringLiteral("0"));
}

// Two bills are offered. The search "远" narrows them to the 50 bill of 远方, a 49.999 payment clears
// it, and the repayment is stored audited.
TEST_F(VendorRepayments, PayingChoosesTheBillChecksAndSettlesIt)
{
    vendorBill("YF202603010001", "100", "2026-03-01");
    vendorBill("YF202603010002", "50", "2026-03-01", "远方");
    employee("王五");
    open(Ffkfx1);
    Fyffx1 = new TFyffx1;   // an open debt list follows the bill query
    Fyffx1->show();
    nextDialog<TFtjfkfx1>([this](TFtjfkfx1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增本店还款"));
        EXPECT_EQ(d->Edit3->text(), QStringLiteral("0"));
        EXPECT_TRUE(d->Edit1->hasFocus());
        click(d->BitBtn1);                                   // no bill
        QTest::keyClick(d->Edit1, Qt::Key_Return);           // no bill yet: the bill picker
        backTo(d);
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("远方"));
        EXPECT_EQ(d->Edit2->text(), QStringLiteral("YF202603010002"));
        EXPECT_EQ(d->Edit3->text(), QStringLiteral("50"));
        QTest::keyClick(d->Edit1, Qt::Key_Return);           // a bill chosen: on to the amount
        EXPECT_TRUE(d->Edit4->hasFocus());
        click(d->BitBtn1);                                   // amount 0
        d->Edit4->setText("49.999");
        d->Edit5->setFocus();
        QTest::keyClick(d->Edit5, Qt::Key_Return);           // no handler: the employee picker
        backTo(d);
        EXPECT_EQ(d->Edit5->text(), QStringLiteral("王五"));
        d->Edit6->setText("首付");
        d->Edit6->setFocus();
        QTest::keyClick(d->Edit6, Qt::Key_Return);           // saves and stays
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(QStringList({d->Edit1->text(), d->Edit2->text(), d->Edit3->text(), d->Edit4->text(), d->Edit5->text(), d->Edit6->text()}),
                  QStringList({"", "", "0", "0", "王五", ""}));
        QTest::keyClick(d->Edit1, Qt::Key_Escape);
    });
    // The bill picker opens from Enter on the empty bill field. Its grid first lists both bills
    // and then one after the search.
    nextDialog<TFxzyf1>([this](TFxzyf1* p) {
        EXPECT_EQ(DM1->AQyffx1->RecordCount(), 2);
        p->Edit1->setText("远");
        QTest::keyClick(p->Edit2, Qt::Key_Return);           // the last search field searches
        EXPECT_EQ(DM1->AQyffx1->RecordCount(), 1);
        QTest::keyClick(p->DBGrid1, Qt::Key_Return);         // Enter in the grid chooses
    });
    nextDialog<TFyg2>([this](TFyg2* p) { click(p->xuan); });
    click(list->SB44);
    // One hint is shown for each refused save, in click order.
    expectMessages({{"帐单不可为空！", Hint, ui::Icon::Information}, {"本次付款不可为零！", Hint, ui::Icon::Information}});
    EXPECT_EQ(row("select shbj,rq,dh,ghs,je,jsr,bz from fkfx"), QStringLiteral("已审核|2026-03-15|YF202603010002|远方|50|王五|首付"));
    EXPECT_EQ(count("yffx"), 1);   // paid in full (49.999 taken as 50.00): the bill is gone
    EXPECT_EQ(panel(2), QStringLiteral("50"));
    EXPECT_EQ(DM1->AQyffx1->RecordCount(), 0);   // the debt list shows the emptied number
    delete Fyffx1;
}

// Paying 120 on a bill of 100 leaves qk at -20. The refund of -20 brings it to 0, so the bill is
// removed while both repayments stay.
TEST_F(VendorRepayments, OverpayingTurnsTheBillAndARefundClosesIt)
{
    vendorBill("YF202603010001", "100", "2026-03-01");
    open(Ffkfx1);
    // One dialog handler is queued per SB44 click, paying 120 first and then -20.
    for (const char* amount : {"120", "-20"})
        nextDialog<TFtjfkfx1>([amount](TFtjfkfx1* d) {
            d->chooseBill({"华丰"}, "YF202603010001");
            d->Edit4->setText(QString::fromLatin1(amount));
            d->Edit5->setText("王五");
            d->BitBtn1->click();
            d->close();
        });
    click(list->SB44);
    EXPECT_EQ(owed("yffx", "YF202603010001"), "-20");
    click(list->SB44);
    EXPECT_EQ(count("yffx"), 0);
    EXPECT_EQ(count("fkfx"), 2);
}

TEST_F(VendorRepayments, ABillThatCannotBeChangedLeavesNoRepaymentEither)
{
    vendorBill("YF202603010001", "100", "2026-03-01");
    // The trigger aborts every update of yffx, so settling the bill fails.
    exec("create trigger locked before update on yffx begin select raise(abort, '帐单已锁定'); end");
    open(Ffkfx1);
    nextDialog<TFtjfkfx1>([this](TFtjfkfx1* d) {
        d->chooseBill({"华丰"}, "YF202603010001");
        d->Edit4->setText("5");
        d->Edit5->setText("王五");
        click(d->BitBtn1);
        // The refusal is shown and the dialog stays open with what was typed.
        EXPECT_EQ(user.last().text, "数据未能保存：不符合数据表的约束。\n（详细信息：帐单已锁定）");
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->Edit4->text(), "5");
        d->close();
    });
    click(list->SB44);
    // The failed bill update leaves no repayment row in the table or the list, and the bill keeps
    // its 100.
    EXPECT_EQ(count("fkfx"), 0);
    EXPECT_EQ(DM1->AQfkfx1->RecordCount(), 0);
    EXPECT_EQ(owed("yffx", "YF202603010001"), "100");
}

// Reversing the 40 raises its bill from 60 to 100. The 25 repayment's bill does not exist, so
// reversing it recreates the bill from the repayment with qk 25 and an empty kdrq. A second
// reversal is refused before any question is asked.
TEST_F(VendorRepayments, ReverseAuditRaisesOrRemakesTheBillAndIsRefusedTwice)
{
    vendorBill("YF202603010001", "60", "2026-03-01");
    paid("已审核", "2026-03-15", "YF202603010001", "40");
    paid("已审核", "2026-03-15", "YF202603019999", "25");
    open(Ffkfx1);
    user.answers = {ui::Answer::Ok, ui::Answer::Ok};
    click(list->SB33);
    EXPECT_EQ(owed("yffx", "YF202603010001"), "100");
    DM1->AQfkfx1->Next();
    // Menu action N3 runs the same reverse audit as SB33, on the row moved to by Next.
    list->N3->trigger();
    EXPECT_EQ(row("select kdrq,rq,dh,ghs,qk,jsr,bz from yffx where dh='YF202603019999'"),
              QStringLiteral("|2026-03-15|YF202603019999|华丰|25|王五|付"));
    click(list->SB33);
    EXPECT_EQ(scalar("select count(*) from fkfx where shbj='未审核'"), "2");
    expectMessages({{"确定要反审么？", Hint, ui::Icon::Question},
                    {"确定要反审么？", Hint, ui::Icon::Question},
                    {"数据已经反审！", Warning, ui::Icon::Warning}});
    // The panel still shows 40 + 25 = 65 after both reversals.
    EXPECT_EQ(panel(2), QStringLiteral("65"));   // totals are not recomputed
}

// An audited repayment cannot be modified. Once it is marked unaudited by SQL, without restoring
// the bill, changing it from 40 to 10 re-audits it and takes 60 - 10 = 50.
TEST_F(VendorRepayments, OnlyAReversedRepaymentIsModifiedAndItAppliesAgain)
{
    vendorBill("YF202603010001", "60", "2026-03-01");
    paid("已审核", "2026-03-15", "YF202603010001", "40");
    open(Ffkfx1);
    click(list->SB55);
    expectMessages({{"审核数据不可修改，请先反审！", Warning, ui::Icon::Warning}});
    exec("update fkfx set shbj='未审核'");
    open(Ffkfx1);
    nextDialog<TFtjfkfx1>([](TFtjfkfx1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("修改付款"));
        EXPECT_EQ(d->Edit2->text(), QStringLiteral("YF202603010001"));
        EXPECT_EQ(d->Edit3->text(), QStringLiteral("60"));
        EXPECT_EQ(d->Edit4->text(), QStringLiteral("40"));
        d->Edit4->setText("10");
        d->BitBtn1->click();
        EXPECT_FALSE(d->isVisible());
    });
    click(list->SB55);
    EXPECT_EQ(row("select shbj,je from fkfx"), QStringLiteral("已审核|10"));
    EXPECT_EQ(owed("yffx", "YF202603010001"), "50");
}

// With no bill left, the dialog shows 0 owed, and save is refused with focus on that field.
TEST_F(VendorRepayments, ModifyingWhenTheBillIsGoneIsRefusedAsNothingOwed)
{
    paid("未审核", "2026-03-15", "YF202603010001", "40");
    open(Ffkfx1);
    nextDialog<TFtjfkfx1>([](TFtjfkfx1* d) {
        EXPECT_EQ(d->Edit3->text(), QStringLiteral("0"));
        d->BitBtn1->click();
        EXPECT_TRUE(d->Edit3->hasFocus());
        d->close();
    });
    click(list->SB55);
    expectMessages({{"应付款为零，无须支付！", Hint, ui::Icon::Information}});
}

// Deleting an audited repayment does not change the bill's 60. Only the remaining 2.5 is listed
// and printed.
TEST_F(VendorRepayments, DeleteLeavesTheBillAndPrintTitlesThePaymentColumns)
{
    vendorBill("YF202603010001", "60", "2026-03-01");
    paid("已审核", "2026-03-15", "YF202603010001", "40");
    paid("已审核", "2026-03-15", "YF202603010001", "2.5");
    open(Ffkfx1);
    // One Ok answer covers the single delete confirmation.
    user.answers = {ui::Answer::Ok};
    click(list->SB66);
    EXPECT_EQ(count("fkfx"), 1);
    EXPECT_EQ(owed("yffx", "YF202603010001"), "60");
    EXPECT_EQ(panel(2), QStringLiteral("2.5"));

    const auto pages = print(Fdyfkfx1, list->SB88);
    ASSERT_EQ(pages.size(), 1u);
    const QStringList rows = pages[0].rows();
    ASSERT_GE(rows.size(), 4);
    EXPECT_EQ(rows[0], QStringLiteral("测试商店采购付款明细表"));
    EXPECT_EQ(rows[1], QStringLiteral("日期 单号 厂商 付款 经办人"));
    EXPECT_EQ(rows[2], QStringLiteral("2026-03-15 YF202603010001 华丰 2.5 王五"));
    EXPECT_EQ(rows[3], QStringLiteral("总计 2.5"));
}

// Picking the bill fills card 1001, name 李四, the bill number and 80 owed. Paying 30 leaves 50 on
// the bill.
TEST_F(CustomerRepayments, PayingFillsCardAndNameFromTheBill)
{
    customerBill("XS202603010007", "80", "2026-03-01", "1001", "李四");
    open(Fskfx1);
    nextDialog<TFtjskfx1>([this](TFtjskfx1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增顾客还款"));
        QTest::mouseDClick(d->Edit7, Qt::LeftButton);   // a double click on the name: the bill picker
        backTo(d);
        EXPECT_EQ(QStringList({d->Edit1->text(), d->Edit7->text(), d->Edit2->text(), d->Edit3->text()}),
                  QStringList({"1001", "李四", "XS202603010007", "80"}));
        d->Edit4->setText("30");
        d->Edit5->setText("王五");
        d->BitBtn1->click();
        EXPECT_EQ(d->Edit7->text(), QString());
        d->close();
    });
    // This picker handler answers the double click on the name inside the dialog handler above.
    nextDialog<TFxzys1>([this](TFxzys1* p) {
        EXPECT_EQ(p->windowTitle(), QStringLiteral("选择欠款帐单（跟顾客之间）"));
        click(p->xuan);
    });
    click(list->SB44);
    EXPECT_EQ(row("select shbj,dh,hybm,hymc,je from skfx"), QStringLiteral("已审核|XS202603010007|1001|李四|30"));
    EXPECT_EQ(owed("ysfx", "XS202603010007"), "50");
}

// With no customer bills, choosing in the picker warns and the picker stays open until Escape.
TEST_F(CustomerRepayments, ThePickerWarnsWithoutBills)
{
    open(Fskfx1);
    nextDialog<TFtjskfx1>([this](TFtjskfx1* d) {
        d->SpeedButton1->click();
        d->close();
    });
    nextDialog<TFxzys1>([this](TFxzys1* p) {
        click(p->xuan);
        EXPECT_TRUE(p->isVisible());
        QTest::keyClick(p->Edit1, Qt::Key_Escape);
    });
    click(list->SB44);
    expectMessages({{"没有帐单可选择！", Warning, ui::Icon::Warning}});
}

// The repayments are 1 (card 8801, audited, January), 2 (name 李88), 4 and 8 (card 8802, handler
// 别人). "88" matches 1, 2 and 8. Adding handler 王 leaves 1 + 2 = 3. Audit index 1 leaves the
// unaudited 2 + 8 = 10. A date from 02-15 drops the January 1, also giving 10.
TEST_F(CustomerRepayments, TheQueryMatchesCardOrNameUnderEveryOtherCondition)
{
    paid("已审核", "2026-01-10", "8801", "张三", "1");
    paid("未审核", "2026-03-10", "1001", "李88", "2");
    paid("未审核", "2026-03-11", "1002", "王五", "4");
    paid("未审核", "2026-03-12", "8802", "赵六", "8", "别人");
    open(Fskfx1);
    struct Case {
        const char *party, *handler;
        int audit;
        bool dated;
        int rows;
        const char* total;
    };
    for (const Case& c : {Case{"", "", 0, false, 4, "15"}, Case{"88", "王", 0, false, 2, "3"},
                          Case{"88", "", 1, false, 2, "10"}, Case{"88", "", 0, true, 2, "10"}}) {
        nextDialog<TFcxfkfx1>([c](TFcxfkfx1* d) {
            // The query dialog opened from the customer list labels st1 with skfx and defaults its
            // date to 2026-02-15.
            EXPECT_EQ(d->st1->text(), QStringLiteral("skfx"));
            EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("全部"));
            EXPECT_EQ(d->DateTimePicker1->date(), QDate(2026, 2, 15));
            d->Edit1->setText(QString::fromUtf8(c.party));
            d->ComboBox1->setCurrentIndex(c.audit);
            d->CheckBox1->setChecked(c.dated);
            d->Edit2->setText(QString::fromUtf8(c.handler));
            d->Edit2->setFocus();
            QTest::keyClick(d->Edit2, Qt::Key_Return);   // Enter in the handler queries
        });
        click(list->SB77);
        EXPECT_EQ(DM1->AQskfx1->RecordCount(), c.rows) << c.party << c.handler;
        EXPECT_EQ(panel(2), QString::fromLatin1(c.total)) << c.party << c.handler;
    }
}
