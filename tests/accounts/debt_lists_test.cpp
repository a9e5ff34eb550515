/*
 * Drives the vendor and customer debt lists and their bill dialogs through clicks and keys, then
 * checks the yffx and ysfx tables, the grid, the status panels and the messages shown. Each test
 * seeds bills with the fixture's helpers and opens the list. It queues a handler for the next
 * modal dialog with nextDialog before clicking the button that opens that dialog. Pickers opened
 * from a bill dialog get their own handlers, queued in the order they appear, and backTo makes the
 * bill dialog active again afterwards. The fixture's clock stands at 2026-03-15, so new numbers
 * carry 20260315.
 */
#include "DebtFixture.h"
#include "accounts/DebtBillDialog.h"
#include "accounts/DebtLists.h"
#include "accounts/DebtQuery.h"
#include "masterdata/EmployeePicker.h"
#include "masterdata/MemberPicker.h"
#include "masterdata/VendorPicker.h"
#include "platform/ui/KeyFilters.h"
#include "reports/DebtPrintForms.h"

namespace {

class VendorDebts : public DebtFixture<TFyffx1> {
protected:
    // Columns come back in the select's order, joined by '|', so an empty remark leaves a bare '|'
    // at the end.
    QString bill(const QString& dh) { return row("select kdrq,dh,rq,ghs,qk,jsr,bz from yffx where dh='" + dh + "'"); }
};

class CustomerDebts : public DebtFixture<TFysfx1> {};

// Uses the fixture's default widget type, because its test builds the bill dialogs directly
// instead of opening a list.
class BillDialogs : public DebtFixture<> {};

}

TEST_F(VendorDebts, OpensOnEveryBillWithTheTotalAndNegativeBillsInRed)
{
    vendorBill("YF202603010001", "100.5", "2026-03-01");
    vendorBill("YF202603150001", "-20");
    vendorBill("YF202603150002", "0");
    open(Fyffx1);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("本店欠款（采购应付）"));
    EXPECT_EQ(gridTitles(), QStringList({"日期", "单号", "厂商", "应付金额", "经办人", "备注"}));
    // All three bills are listed, including the one dated on another day.
    EXPECT_EQ(DM1->AQyffx1->RecordCount(), 3);
    const QStringList panels = {panel(0), panel(1), panel(2), panel(3), panel(4)};
    // Panel 2 is the sum over every bill: 100.5 - 20 + 0 = 80.5.
    EXPECT_EQ(panels, QStringList({"总计", "", "80.5", "", "默认显示全部数据"}));
    EXPECT_FALSE(list->redRule(ui::GridRow(DM1->AQyffx1, 0)));
    EXPECT_TRUE(list->redRule(ui::GridRow(DM1->AQyffx1, 1)));
    EXPECT_FALSE(list->redRule(ui::GridRow(DM1->AQyffx1, 2)));   // a bill at exactly 0 stays black
}

TEST_F(VendorDebts, AddNumbersTheDaysBillsChecksAndKeepsTheDateAndHandler)
{
    vendorBill("YF202603150009", "5");
    exec("insert into ghs(mc) values('华丰')");
    employee("王五");
    open(Fyffx1);
    nextDialog<TFtjyffx1>([this](TFtjyffx1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增本店欠款"));
        EXPECT_EQ(d->ST1->text(), QStringLiteral("新增"));
        // Today already holds 0009, so numbering continues at 0010.
        EXPECT_EQ(d->dh->text(), QStringLiteral("YF202603150010"));
        EXPECT_EQ(d->Edit2->text(), QStringLiteral("0"));
        EXPECT_TRUE(d->Edit1->hasFocus());
        click(d->BitBtn1);                                  // no vendor
        EXPECT_TRUE(d->Edit1->hasFocus());
        QTest::keyClick(d->Edit1, Qt::Key_Return);          // empty: the vendor picker
        backTo(d);
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("华丰"));
        d->Edit2->setFocus();
        click(d->BitBtn1);                                  // amount 0
        EXPECT_TRUE(d->Edit2->hasFocus());
        // Stored as 12.35, rounded to two places.
        d->Edit2->setText("12.345");
        click(d->BitBtn1);                                  // no handler
        EXPECT_TRUE(d->Edit3->hasFocus());
        QTest::mouseDClick(d->Edit3, Qt::LeftButton);       // a double click: the employee picker
        backTo(d);
        d->DateTimePicker1->setDate(QDate(2026, 3, 12));
        // Stored trimmed, as 月结.
        d->Edit4->setText(" 月结 ");
        QTest::keyClick(d->Edit4, Qt::Key_Return);          // Enter in the remark saves
        // After a save the dialog stays open for the next bill: vendor, remark and amount are
        // reset, handler and date are kept, and the number moves on.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->Edit1->text(), QString());
        EXPECT_EQ(d->Edit4->text(), QString());
        EXPECT_EQ(d->Edit2->text(), QStringLiteral("0"));
        EXPECT_EQ(d->Edit3->text(), QStringLiteral("王五"));
        EXPECT_EQ(d->DateTimePicker1->date(), QDate(2026, 3, 12));
        EXPECT_EQ(d->dh->text(), QStringLiteral("YF202603150011"));
        EXPECT_TRUE(d->Edit1->hasFocus());
        QTest::keyClick(d->Edit1, Qt::Key_Escape);
    });
    // The picker handlers queue behind the bill dialog's handler, in the order the pickers open.
    nextDialog<TFghs2>([this](TFghs2* p) { click(p->xuan); });
    nextDialog<TFyg2>([this](TFyg2* p) { click(p->xuan); });
    click(list->SB44);
    EXPECT_EQ(user.modalClasses, (std::vector<QString>{"TFtjyffx1", "TFghs2", "TFyg2"}));
    expectMessages({{"厂商不可为空！", Hint, ui::Icon::Information},
                    {"应付金额不可为零！", Hint, ui::Icon::Information},
                    {"经办人不可为空！", Hint, ui::Icon::Information}});
    EXPECT_EQ(bill("YF202603150010"), QStringLiteral("2026-03-15|YF202603150010|2026-03-12|华丰|12.35|王五|月结"));
    EXPECT_EQ(DM1->AQyffx1->RecordCount(), 2);   // the bills keyed in today
    // The old bill plus the new one: 5 + 12.35 = 17.35.
    EXPECT_EQ(panel(2), QStringLiteral("17.35"));
    // The dialog's global pointer is cleared once the dialog closes.
    EXPECT_EQ(Ftjyffx1, nullptr);
}

TEST_F(VendorDebts, TheTenThousandthBillOfADayIsRefusedBeforeAndAfterASave)
{
    // Today's last possible number is taken, so the add button warns and no dialog opens.
    vendorBill("YF202603159999", "5");
    open(Fyffx1);
    click(list->SB44);
    expectMessages({{"每天录入不可超过9999单！", Warning, ui::Icon::Warning}});
    EXPECT_TRUE(user.modalClasses.empty());

    // With 9998 stored the dialog offers 9999. After that bill is saved no number is left, so the
    // dialog closes with the same warning instead of staying open.
    exec("delete from yffx");
    vendorBill("YF202603159998", "5");
    user.messages.clear();
    nextDialog<TFtjyffx1>([](TFtjyffx1* d) {
        d->Edit1->setText("华丰");
        d->Edit2->setText("-3");   // a bill the other way
        d->Edit3->setText("王五");
        d->BitBtn1->click();
        EXPECT_FALSE(d->isVisible());
    });
    click(list->SB44);
    expectMessages({{"每天录入不可超过9999单！", Warning, ui::Icon::Warning}});
    // A negative amount is accepted and stored as typed.
    EXPECT_EQ(owed("yffx", "YF202603159999"), "-3");
}

TEST_F(VendorDebts, ModifyChangesTheBillButNotItsNumberOrEntryDay)
{
    vendorBill("YF202603010004", "30", "2026-03-01");
    open(Fyffx1);
    nextDialog<TFtjyffx1>([](TFtjyffx1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("修改应付款"));
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("华丰"));
        EXPECT_EQ(d->Edit2->text(), QStringLiteral("30"));
        // The picker shows the bill's date rq, which vendorBill always sets to 2026-03-10, not the
        // entry day kdrq.
        EXPECT_EQ(d->DateTimePicker1->date(), QDate(2026, 3, 10));
        d->Edit2->setText("-");   // "-" alone is 0, refused
        d->BitBtn1->click();
        d->Edit2->setText("25.5");
        d->BitBtn1->click();
        EXPECT_FALSE(d->isVisible());
    });
    // A double click on the first grid row opens the bill for modification.
    QTest::mouseDClick(list->DBGrid1->viewport(), Qt::LeftButton, {}, list->DBGrid1->visualRect(list->DBGrid1->model()->index(0, 0)).center());
    expectMessages({{"应付金额不可为零！", Hint, ui::Icon::Information}});
    // Number, entry day and handler are unchanged; only the amount is new.
    EXPECT_EQ(bill("YF202603010004"), QStringLiteral("2026-03-01|YF202603010004|2026-03-10|华丰|25.5|张三|"));
    EXPECT_EQ(panel(2), QStringLiteral("25.5"));
}

TEST_F(VendorDebts, DeletingTheLastBillLeavesZeroAndTheGuardsHold)
{
    vendorBill("YF202603150001", "30");
    open(Fyffx1);
    user.answers = {ui::Answer::Ok};
    // Ok answers the delete confirmation.
    click(list->SB66);
    EXPECT_EQ(count("yffx"), 0);
    EXPECT_EQ(panel(2), QStringLiteral("0"));
    // With no rows left, modify warns instead of opening a dialog.
    click(list->SB55);
    DM1->AQyffx1->Close();
    // With the list's query closed, this button warns with NotOpen.
    click(list->SB99);
    expectMessages({{"确定要删除么？", Hint, ui::Icon::Question},
                    {"没有数据可修改，请先查询！", Warning, ui::Icon::Warning},
                    {NotOpen, Warning, ui::Icon::Warning}});
}

TEST_F(VendorDebts, PrintTitlesThePartyAndAmountOfTheList)
{
    vendorBill("YF202603150001", "30");
    // An apostrophe in the vendor name checks that the print still works with a quoted name.
    vendorBill("YF202603150002", "12.5", "2026-03-15", "老王'五金");
    open(Fyffx1);
    const auto pages = print(Fdyyffx1, list->SB88);
    ASSERT_EQ(pages.size(), 1u);
    const QStringList rows = pages[0].rows();
    ASSERT_GE(rows.size(), 5);
    EXPECT_EQ(rows[0], QStringLiteral("测试商店采购应付明细表"));
    EXPECT_EQ(rows[1], QStringLiteral("日期 单号 厂商 应付款 经办人"));
    // The date printed is rq, not the entry day.
    EXPECT_EQ(rows[2], QStringLiteral("2026-03-10 YF202603150001 华丰 30 张三"));
    // The total row sums both bills: 30 + 12.5 = 42.5.
    EXPECT_EQ(rows[4], QStringLiteral("总计 42.5"));
}

TEST_F(CustomerDebts, TheCardFindsTheMemberAndANameIsRequired)
{
    member("1001", "李四");
    member("2002", "甲");
    member("2002", "乙");   // a card two members carry names nobody
    employee("王五");
    open(Fysfx1);
    nextDialog<TFtjysfx1>([this](TFtjysfx1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增顾客欠款"));
        EXPECT_EQ(d->dh->text(), QStringLiteral("YS202603150001"));
        // Typing a card shared by two members fills no name, so saving stops on the empty name and
        // focuses it.
        QTest::keyClicks(d->Edit1, "2002");
        EXPECT_EQ(d->Edit4->text(), QString());
        d->Edit2->setText("40");
        d->Edit3->setText("王五");
        click(d->BitBtn1);
        EXPECT_TRUE(d->Edit4->hasFocus());
        d->Edit1->clear();
        // The name fills in as the card is typed, once exactly one member carries it.
        QTest::keyClicks(d->Edit1, "1001");
        EXPECT_EQ(d->Edit4->text(), QStringLiteral("李四"));
        QTest::keyClick(d->Edit1, Qt::Key_Return);   // a member found: on to the amount
        EXPECT_TRUE(d->Edit2->hasFocus());
        // Saving clears the card and the name for the next bill.
        click(d->BitBtn1);
        EXPECT_EQ(d->Edit1->text(), QString());
        EXPECT_EQ(d->Edit4->text(), QString());
        QTest::keyClick(d->Edit1, Qt::Key_Return);   // no member: the member picker
        backTo(d);
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("1001"));
        EXPECT_EQ(d->Edit4->text(), QStringLiteral("李四"));
        QTest::keyClick(d->Edit1, Qt::Key_Escape);
    });
    // The picker handler types the card and chooses it, which fills both fields in the bill
    // dialog.
    nextDialog<TFkh2>([this](TFkh2* p) {
        p->Edit1->setText("1001");
        click(p->xuan);
    });
    click(list->SB44);
    expectMessages({{"会员姓名不可为空！", Hint, ui::Icon::Information}});
    // Only the one bill saved with card 1001 is stored.
    EXPECT_EQ(row("select dh,hybm,hymc,qk,jsr from ysfx"), QStringLiteral("YS202603150001|1001|李四|40|王五"));
}

TEST_F(CustomerDebts, ModifyFillsTheNameAfterTheCardAndFocusesTheAmount)
{
    // A bill under a ticket number, with an XS prefix, is opened for modification like any other
    // bill.
    customerBill("XS202603150003", "40", "2026-03-15", "1001", "旧名");
    open(Fysfx1);
    nextDialog<TFtjysfx1>([](TFtjysfx1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("修改应收款"));
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("1001"));
        EXPECT_EQ(d->Edit4->text(), QStringLiteral("旧名"));
        EXPECT_TRUE(d->Edit2->hasFocus());
        d->Edit2->setText("-15");
        d->BitBtn1->click();
    });
    click(list->SB55);
    // The stored name is kept even though no member with card 1001 exists in this test.
    EXPECT_EQ(row("select dh,hybm,hymc,qk from ysfx"), QStringLiteral("XS202603150003|1001|旧名|-15"));
    // The negative amount now puts the row under the red rule.
    EXPECT_TRUE(list->redRule(ui::GridRow(DM1->AQysfx1, 0)));
}

TEST_F(CustomerDebts, TheQueryFindsBillsByCardOrByName)
{
    customerBill("YS202603150001", "10", "2026-03-15", "8801", "张三");
    customerBill("YS202603150002", "20", "2026-03-15", "1001", "李88");
    customerBill("YS202603150003", "40", "2026-03-15", "1002", "王'五");
    open(Fysfx1);
    // "88" matches card 8801 and the name 李88: 10 + 20 = 30. An apostrophe matches only 王'五: 40.
    // Empty text matches all three: 70.
    for (const auto& [text, rows, total] : {std::tuple{"88", 2, "30"}, std::tuple{"'", 1, "40"}, std::tuple{"", 3, "70"}}) {
        nextDialog<TFcxyffx1>([text](TFcxyffx1* d) {
            // The query dialog's ST1 names the table it searches.
            EXPECT_EQ(d->ST1->text(), QStringLiteral("ysfx"));
            d->Edit1->setText(QString::fromUtf8(text));
            QTest::keyClick(d->Edit1, Qt::Key_Return);
        });
        click(list->SB77);
        EXPECT_EQ(DM1->AQysfx1->RecordCount(), rows) << text;
        EXPECT_EQ(panel(2), QString::fromLatin1(total)) << text;
    }
}

// The notes under each bill dialog's fields, as the shop reads them: the second and third lines
// are both numbered 2.
TEST_F(BillDialogs, EachSaysWhatItsAmountMeans)
{
    // Pairs a factory for each bill dialog with the note text it must show.
    const struct {
        std::function<QDialog*()> make;
        QString notes;
    } dialogs[] = {
        {[] { return new TFtjyffx1(nullptr); },
         QStringLiteral("说明：1、本功能用于记录本店跟厂商间的欠款\n2、应付表示欠款；付款后，应付自动减少\n"
                        "2、应付＞0：本店欠厂商款；应付＜0：厂商欠本店款")},
        {[] { return new TFtjysfx1(nullptr); },
         QStringLiteral("说明：1、本功能用于记录本店跟顾客间的欠款\n2、应收表示欠款；收款后，应收自动减少\n"
                        "2、应收＞0：顾客欠本店款；应收＜0：本店欠顾客款")},
    };
    for (const auto& d : dialogs) {
        const std::unique_ptr<QDialog> dialog(d.make());
        // The notes are found by the label's object name, Notes.
        const auto* notes = dialog->findChild<QLabel*>(QStringLiteral("Notes"));
        ASSERT_NE(notes, nullptr);
        EXPECT_EQ(notes->text(), d.notes);
    }
}
