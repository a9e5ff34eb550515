/*
 * Drives the sales entry screen through keys, clicks and scripted modal dialogs, and checks both
 * its widgets and the xsglz header and xsglc line rows it writes. Lines start as 'dz' while they
 * exist only on the screen; suspending or paying turns them into 'yz'; deleting a stored line
 * marks it 'ds' until the ticket is stored again. CounterResume adds a suspended and an audited
 * ticket of member 888, so that the F5 chooser, F8 suspend and closing can be checked on a ticket
 * already in the file. Refusals are read from the recorded user messages.
 */
#include "counter_fixture.h"
#include "common/LoggedIn.h"
#include "masterdata/EmployeePicker.h"
#include "masterdata/MemberPicker.h"
#include "sales/Checkout.h"
#include "sales/LineEditor.h"
#include "sales/SuspendedTickets.h"

namespace {

using CounterEntry = CounterFixture;

TEST_F(CounterEntry, OpensOnANewWalkInTicket)
{
    // Only today's numbers count. With 0041 stored on 2026-03-07, the screen offers
    // XS202603070042, and yesterday's 0077 plays no part.
    exec("insert into xsglz(dh, kdrq, shbj) values('XS202603070041', '2026-03-07', '已审核'), ('XS202603060077', '2026-03-06', '已审核')");
    open();
    EXPECT_EQ(screen->windowTitle(), "新增销售出库单");
    EXPECT_EQ(screen->dh->text(), "XS202603070042");
    EXPECT_EQ(screen->ST1->text(), "新增");
    EXPECT_EQ(screen->DateTimePicker1->date(), QDate(2026, 3, 7));
    EXPECT_EQ(screen->hybm->text() + screen->hymc->text() + screen->ztbj->text() + screen->dj->text() + screen->zk->text(),
              "0无卡顾客可用无卡顾客1");
    EXPECT_EQ(totals(), "0/0/0");
    EXPECT_EQ(QApplication::focusWidget(), screen->jsr);
}

TEST_F(CounterEntry, TheTenThousandthTicketOfTheDayIsRefused)
{
    // Today's 9999 leaves no free four-digit number, so opening warns and the screen closes
    // itself.
    exec("insert into xsglz(dh, kdrq) values('XS202603079999', '2026-03-07')");
    open();
    // Deferred deletions are flushed so that the closed screen is really gone and the QPointer in
    // screen reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(user.last().text, "每天录入不可超过9999单！");
    EXPECT_EQ(user.last().caption, "警告");
    EXPECT_TRUE(screen.isNull());
}

TEST_F(CounterEntry, AScanBecomesALineAtOnce)
{
    open();
    scan("6901");
    scan("6901");   // equal codes are not merged
    scan("6902");
    ASSERT_EQ(DM1->AQxsc1->RecordCount(), 3);
    EXPECT_EQ(lineField(0, "ppgg"), "茶杯");
    // Row 2 is 6902 at its list price of 25. With two 茶杯 at 10, the amount is 45.
    EXPECT_EQ(lineField(2, "jg"), "25");
    EXPECT_EQ(count("xsglc", "dh='XS202603070001' and bj='dz'"), 3);
    EXPECT_EQ(totals(), "3/45/0");   // the walk-in customer earns no points
    EXPECT_EQ(screen->txm->text(), "");
    EXPECT_EQ(screen->ppgg->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), screen->txm);
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(CounterEntry, ACodeOfNoneOrSeveralGoodsAddsNothing)
{
    open();
    // 7000 belongs to two goods and 12345 to none. Either way the same refusal shows and no line
    // is written.
    for (const char* code : {"7000", "12345"}) {
        scan(code);
        EXPECT_EQ(user.last().text, "商品不可为空！") << code;
        EXPECT_EQ(user.last().caption, "提示");
    }
    EXPECT_EQ(count("xsglc"), 0);
}

TEST_F(CounterEntry, AMemberCardRepricesEveryLine)
{
    open();
    scan("6901");
    scan("6902");
    // Typed key by key: "8" and "88" match no member, so their lines earn points at full price.
    screen->hybm->clear();
    typeIn(screen->hybm, "88", false);
    EXPECT_EQ(screen->hymc->text(), "");
    // "88" is no card, so the points are amount times points base: 10×1 + 25×2 = 60 on an amount
    // of 35.
    EXPECT_EQ(totals(), "2/35/60");
    typeIn(screen->hybm, "8", false);
    // 888 is 王芳 at 0.8. 茶杯 (打折) drops to 8 and 茶壶 stays at 25, giving 33; the points are 8×1 +
    // 25×2 = 58.
    EXPECT_EQ(screen->hymc->text(), "王芳");
    EXPECT_EQ(screen->dhdz->text(), "东街1号5551234");
    EXPECT_EQ(screen->zjf->text(), "120");
    EXPECT_EQ(lineField(0, "jg"), "8");   // discounted
    EXPECT_EQ(lineField(1, "jg"), "25");  // not discounted
    EXPECT_EQ(totals(), "2/33/58");
    // The repricing is written to the file, not only to the grid.
    EXPECT_EQ(scalar("select sum(je) from xsglc"), "33");
}

TEST_F(CounterEntry, AnUnknownOrBlockedCardCannotTakeGoods)
{
    open();
    screen->hybm->setText("12");
    // Moving the focus away from the card field is what checks the card; 12 matches no member.
    screen->txm->setFocus();
    EXPECT_EQ(user.last().text, "会员不可为空！");
    screen->hybm->setText("999");
    screen->hybm->setFocus();
    key(screen->hybm, Qt::Key_Return);   // a filled card moves on to the code
    EXPECT_EQ(user.last().text, "该会员卡不可用！");
    EXPECT_EQ(QApplication::focusWidget(), screen->hybm);
    // The goods picker button is refused as well for a blocked card, so Fsp3 is never created.
    screen->SpeedButton3->click();
    EXPECT_EQ(user.last().text, "该会员卡不可用！");
    EXPECT_EQ(Fsp3, nullptr);
}

TEST_F(CounterEntry, SuspendChecksInOrderThenStoresAndStartsTheNext)
{
    open();
    // Each step fixes the previous refusal, and F8 then stops at the next check. This proves the
    // order: salesperson, a known card, a usable card, at least one line.
    const struct { std::function<void()> before; const char* refusal; } steps[] = {
        {[] {}, "业务员不可为空！"},
        {[this] { salesperson("小张"); screen->hybm->setText("1"); }, "会员不可为空！"},
        {[this] { screen->hybm->setText("999"); }, "该会员卡不可用！"},
        {[this] { screen->hybm->setText("888"); }, "明细不可为空！"},
    };
    for (const auto& s : steps) {
        s.before();
        key(screen->dh, Qt::Key_F8);
        EXPECT_EQ(user.last().text, s.refusal);
        EXPECT_EQ(user.last().caption, "提示");
    }
    EXPECT_EQ(count("xsglz"), 0);
    scan("6901");
    screen->bz->setText("留货");
    // The logged-in operator is what the stored header records in zhidan.
    LoggedIn::operatorName = "系统管理员";
    key(screen->txm, Qt::Key_F8);
    // The concatenation is status, number, date, operator, salesperson, card, member and remark,
    // in that order.
    EXPECT_EQ(scalar("select shbj||dh||kdrq||zhidan||jsr||hybm||hymc||bz from xsglz"),
              "未审核XS2026030700012026-03-07系统管理员小张888王芳留货");
    EXPECT_EQ(count("xsglc", "bj='yz'"), 1);
    // After storing, the screen takes the next number and returns to the walk-in customer, but it
    // keeps the salesperson.
    EXPECT_EQ(screen->dh->text(), "XS202603070002");
    EXPECT_EQ(screen->hymc->text(), "无卡顾客");
    EXPECT_EQ(screen->jsr->text(), "小张");
    EXPECT_EQ(DM1->AQxsc1->RecordCount(), 0);
    EXPECT_EQ(QApplication::focusWidget(), screen->hybm);
    LoggedIn::operatorName.clear();
}

TEST_F(CounterEntry, ClosingDiscardsLinesNeverStoredAndNoOtherTicketsMarks)
{
    // Another counter's deletion on a ticket it resumed stays its own.
    exec("insert into xsglc(dh, bj) values('XS202603050001', 'yz'), ('XS202603050001', 'ds')");
    open();
    scan("6901");
    key(screen->txm, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
    // The scanned 茶杯 line is gone, while the other ticket's 'yz' and 'ds' rows keep their marks.
    EXPECT_EQ(scalar("select group_concat(bj) from (select bj from xsglc order by id)"), "yz,ds");
}

TEST_F(CounterEntry, DeletingALineAsksFirst)
{
    open();
    key(screen->txm, Qt::Key_F10);
    EXPECT_EQ(user.last().text, "没有明细可删除！");
    scan("6901");
    scan("6902");
    // Answers are used in order: the first F10 is cancelled and both lines stay, and the second
    // F10 is confirmed.
    user.answers = {ui::Answer::Cancel, ui::Answer::Ok};
    key(screen->txm, Qt::Key_F10);
    EXPECT_EQ(count("xsglc"), 2);
    key(screen->txm, Qt::Key_F10);
    EXPECT_EQ(user.last().text, "确定要删除此明细么？");
    EXPECT_EQ(count("xsglc"), 1);
    // The current line, 茶壶, went, leaving one 茶杯 at 10 with no walk-in points.
    EXPECT_EQ(totals(), "1/10/0");
}

// A suspended ticket of member 888 with two lines, ready to resume.
class CounterResume : public CounterFixture {
protected:
    // Ticket 0005 is suspended (未审核) and 0006 audited (已审核), both for 888. The lines of 0005 are
    // stored at 0.8, with 茶壶 kept at 25 because it is not discounted.
    void SetUp() override
    {
        CounterFixture::SetUp();
        exec("insert into xsglz(shbj, dh, kdrq, rq, jsr, hybm, hymc, bcjf, bz, hjsl, hjje) values"
             "('未审核', 'XS202603060005', '2026-03-06', '2026-03-06', '小李', '888', '王芳', 33, '改日取', 2, 33),"
             "('已审核', 'XS202603060006', '2026-03-06', '2026-03-06', '小李', '888', '王芳', 8, '', 1, 8)");
        exec("insert into xsglc(dh, bj, txm, ppgg, dw, zkbj, sl, yjg, zk, jg, je, jfjs, bcjf, cbjg, cbje, maoli) values"
             "('XS202603060005', 'yz', '6901', '茶杯', '个', '打折', 1, 10, 0.8, 8, 8, 1, 8, 6, 6, 2),"
             "('XS202603060005', 'yz', '6902', '茶壶', '个', '不打折', 1, 25, 0.8, 25, 25, 1, 25, 15, 15, 10)");
        open();
    }
    // Hides CounterFixture::resume(dh). It clears the chooser's member filters, searches, and
    // takes the grid's current row with Return, which is the only suspended ticket.
    void resume()
    {
        inDialog<TFxzxs1>([](TFxzxs1* chooser) {
            chooser->Edit1->clear();
            chooser->Edit2->clear();
            chooser->cha->click();
            EXPECT_EQ(DM1->AQxsz1->RecordCount(), 1);   // only the suspended one
            QTest::keyClick(chooser->DBGrid1, Qt::Key_Return);
        });
        key(screen->txm, Qt::Key_F5);
    }
};

TEST_F(CounterResume, TheChooserLoadsTheTicket)
{
    resume();
    // Resuming switches to edit mode and loads the stored date, member, salesperson, remark and
    // totals.
    EXPECT_EQ(screen->windowTitle(), "修改销售出库单");
    EXPECT_EQ(screen->ST1->text(), "修改");
    EXPECT_EQ(screen->dh->text(), "XS202603060005");
    EXPECT_EQ(screen->DateTimePicker1->date(), QDate(2026, 3, 6));
    EXPECT_EQ(screen->hymc->text() + screen->jsr->text() + screen->bz->text(), "王芳小李改日取");
    EXPECT_EQ(totals(), "2/33/33");
    EXPECT_EQ(DM1->AQxsc1->RecordCount(), 2);
}

TEST_F(CounterResume, TheChooserSearchesByTheScreensMember)
{
    inDialog<TFxzxs1>([](TFxzxs1* chooser) {
        // The chooser starts filtered on the screen's walk-in member, so none of 888's tickets
        // match.
        EXPECT_EQ(chooser->Edit1->text() + chooser->Edit2->text(), "0无卡顾客");
        EXPECT_EQ(DM1->AQxsz1->RecordCount(), 0);
        EXPECT_FALSE(chooser->CheckBox1->isChecked());
        // The search date starts one month before the clock's 2026-03-07.
        EXPECT_EQ(chooser->DateTimePicker1->date(), QDate(2026, 2, 7));
        chooser->xuan->click();
    });
    key(screen->txm, Qt::Key_F5);
    // Choosing from an empty result is refused, and the screen stays on its new ticket.
    EXPECT_EQ(user.last().text, "没有单据可选择！");
    EXPECT_EQ(screen->ST1->text(), "新增");
}

TEST_F(CounterResume, ADeletedLineComesBackUnlessTheTicketIsStored)
{
    resume();
    user.answers = {ui::Answer::Ok};
    key(screen->txm, Qt::Key_F10);   // 删除此明细, confirmed
    // The stored line is only marked 'ds' and is hidden from the grid.
    EXPECT_EQ(count("xsglc", "bj='ds'"), 1);
    EXPECT_EQ(DM1->AQxsc1->RecordCount(), 1);
    // The deleted line is 茶杯. 茶壶 at 25 plus a new 茶杯 at 8 gives 33, and the points are 25 as
    // stored plus 8×1.
    scan("6901");
    EXPECT_EQ(totals(), "2/33/33");   // 茶壶 as stored, and a new 茶杯 at the member's price
    key(screen->txm, Qt::Key_F8);   // stored again: the deletion holds, the new line joins
    EXPECT_EQ(count("xsglc", "dh='XS202603060005'"), 2);
    // Storing removes the 'ds' row and turns the new 'dz' line into 'yz'.
    EXPECT_EQ(count("xsglc", "bj<>'yz'"), 0);
    EXPECT_EQ(scalar("select hjje from xsglz where dh='XS202603060005'"), "33");
    // A resumed ticket keeps its original date.
    EXPECT_EQ(scalar("select kdrq from xsglz where dh='XS202603060005'"), "2026-03-06");
    EXPECT_EQ(screen->ST1->text(), "新增");
    // The next number is today's first, because 0005 belongs to 2026-03-06.
    EXPECT_EQ(screen->dh->text(), "XS202603070001");

    resume();
    user.answers = {ui::Answer::Ok};
    key(screen->txm, Qt::Key_F10);
    // Closing without storing undoes the deletion, so both lines are 'yz' again.
    screen->close();
    EXPECT_EQ(count("xsglc", "bj='yz' and dh='XS202603060005'"), 2);
}

TEST_F(CounterEntry, TheLineEditorChangesQuantityOrPrice)
{
    open();
    screen->hybm->setText("888");
    scan("6901");
    scan("6902");
    key(screen->txm, Qt::Key_Up);
    // The editor works on the grid's current row, so row 0 (茶杯 at the member's 8) is made current
    // first.
    DM1->AQxsc1->First();
    inDialog<TFxgxsmx1>([](TFxgxsmx1* editor) {
        EXPECT_EQ(editor->windowTitle(), "修改销售数量");
        EXPECT_EQ(QApplication::focusWidget(), editor->sl);
        editor->sl->selectAll();
        QTest::keyClicks(editor->sl, "-1");
        EXPECT_EQ(editor->je->text(), "-8.00");
        QTest::keyClick(editor->sl, Qt::Key_Return);
    });
    // F11 opens the editor in quantity mode and F12 in price mode, as the window titles show.
    key(screen->txm, Qt::Key_F11);
    // Cost and margin follow the new quantity: -1×6 = -6 and -8 - (-6) = -2.
    EXPECT_EQ(lineField(0, "je"), "-8");
    EXPECT_EQ(lineField(0, "cbje"), "-6");
    EXPECT_EQ(lineField(0, "maoli"), "-2");
    // Quantity -1 + 1 = 0, amount -8 + 25 = 17, points -8×1 + 25×2 = 42.
    EXPECT_EQ(totals(), "0/17/42");
    DM1->AQxsc1->First();
    inDialog<TFxgxsmx1>([](TFxgxsmx1* editor) {
        EXPECT_EQ(editor->windowTitle(), "修改销售单价");
        EXPECT_EQ(QApplication::focusWidget(), editor->jg);
        editor->jg->setText("7.555");
        editor->BitBtn1->click();
    });
    key(screen->txm, Qt::Key_F12);
    // The price is rounded to two places, so 7.555 becomes 7.56 and the amount -7.56. yjg keeps
    // the list price of 10.
    EXPECT_EQ(lineField(0, "jg"), "7.56");
    EXPECT_EQ(lineField(0, "je"), "-7.56");
    EXPECT_EQ(lineField(0, "yjg"), "10");
}

TEST_F(CounterEntry, AZeroQuantityIsRefusedAndEscStillCloses)
{
    open();
    scan("6901");
    inDialog<TFxgxsmx1>([this](TFxgxsmx1* editor) {
        editor->sl->setText("0");
        // Esc with a zero quantity still reports it, yet the editor hides and nothing is written.
        QTest::keyClick(editor->sl, Qt::Key_Escape);
        EXPECT_EQ(user.last().text, "数量不可为0！");
        EXPECT_FALSE(editor->isVisible());
    });
    key(screen->txm, Qt::Key_F11);
    EXPECT_EQ(scalar("select sl from xsglc"), "1");
    inDialog<TFxgxsmx1>([](TFxgxsmx1* editor) {
        editor->sl->setText("0");
        editor->BitBtn1->click();
    });
    key(screen->txm, Qt::Key_F12);   // the price mode takes any quantity
    EXPECT_EQ(scalar("select sl from xsglc"), "0");
    // The only line now has a quantity of 0, so every total is zero.
    EXPECT_EQ(totals(), "0/0/0");
}

TEST_F(CounterEntry, ThePickerPutsEachChoiceOnTheTicket)
{
    open();
    screen->hybm->setText("888");
    screen->txm->setFocus();
    key(screen->txm, Qt::Key_Return);   // an empty code opens the picker
    ASSERT_NE(Fsp3, nullptr);
    EXPECT_EQ(Fsp3->windowTitle(), "选择商品资料");
    // Four rows: 6901, 6902 and both goods under 7000.
    EXPECT_EQ(DM1->AQsp1->RecordCount(), 4);
    Fsp3->Edit2->setText("茶壶");
    EXPECT_EQ(DM1->AQsp1->RecordCount(), 1);
    Fsp3->DBGrid1->setFocus();
    // Return on the grid and the 选 button each add one 茶壶 line at 25, with 2 points per unit,
    // giving 2/50/100.
    QTest::keyClick(Fsp3->DBGrid1, Qt::Key_Return);
    Fsp3->xuan->click();
    EXPECT_EQ(count("xsglc", "txm='6902' and bj='dz' and dh='XS202603070001'"), 2);
    EXPECT_EQ(totals(), "2/50/100");
    Fsp3->Edit2->setText("无此商品");
    Fsp3->xuan->click();
    EXPECT_EQ(user.last().text, "没有商品可选择！");
    screen->SpeedButton3->click();   // brought forward, not opened twice
    EXPECT_EQ(Fsp3->Edit2->text(), "无此商品");
    // Closing the screen also removes the picker and discards the lines that were never stored.
    screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Fsp3, nullptr);
    EXPECT_EQ(count("xsglc"), 0);
}

TEST_F(CounterEntry, AQuoteInACodeOrCardIsJustText)
{
    open();
    // The quote is matched as plain text: no goods match 69'01 and no member matches 8'8.
    scan("69'01");
    EXPECT_EQ(user.last().text, "商品不可为空！");
    screen->hybm->setText("8'8");
    EXPECT_EQ(screen->hymc->text(), "");
}

}

namespace {

TEST_F(CounterEntry, ThePickersFillSalespersonAndCard)
{
    // The employee picker finds one employee, who is chosen with 选.
    exec("insert into yg(xm) values('小张')");
    open();
    inDialog<TFyg2>([](TFyg2* picker) { picker->xuan->click(); });
    key(screen->jsr, Qt::Key_Return);   // an empty salesperson opens the employee picker
    EXPECT_EQ(screen->jsr->text(), "小张");
    inDialog<TFkh2>([](TFkh2* picker) {
        picker->Edit1->setText("888");
        picker->xuan->click();
    });
    QTest::mouseDClick(screen->hybm, Qt::LeftButton);
    EXPECT_EQ(screen->hybm->text(), "888");
    EXPECT_EQ(screen->hymc->text(), "王芳");   // the card's change looks the member up
    EXPECT_EQ(user.modalClasses, (std::vector<QString>{"TFyg2", "TFkh2"}));
}

}

namespace {

TEST_F(CounterResume, SuspendEditsTheResumedHeaderWhereverTheSharedQueryMoved)
{
    resume();
    // The shared header query is reopened in another order, so its current row is not the resumed
    // ticket. F8 must still update 0005 by its number.
    DM1->AQxsz1->SQL.setText("select * from xsglz order by id desc");   // as another list may leave it
    DM1->AQxsz1->Open();
    screen->bz->setText("已通知");
    key(screen->txm, Qt::Key_F8);
    EXPECT_EQ(scalar("select bz from xsglz where dh='XS202603060005'"), "已通知");
    // The audited 0006 is untouched: it is still 已审核, with an empty remark.
    EXPECT_EQ(scalar("select shbj || bz from xsglz where dh='XS202603060006'"), "已审核");
}

TEST_F(CounterEntry, ClosedTicketTablesCloseTheScreen)
{
    open();
    scan("6901");
    DM1->AQxsc1->Close();
    key(screen->txm, Qt::Key_F8);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The screen warns, closes, and writes neither a header nor lines.
    EXPECT_EQ(user.last().text, "数据表未打开，关闭窗口后重新打开！");
    EXPECT_EQ(user.last().caption, "警告");
    EXPECT_TRUE(screen.isNull());
    EXPECT_EQ(count("xsglz"), 0);
    EXPECT_EQ(count("xsglc"), 0);
}

}

namespace {

TEST_F(CounterEntry, ThePickersTreeFiltersByCategory)
{
    exec("insert into lb(lb) values('茶具'), ('其他')");
    exec("insert into sp(txm, ppgg, dw, lb, ztbj, xj) values('5', '纸巾', '包', '其他', '打折', 2)");
    open();
    screen->SpeedButton3->click();
    ASSERT_NE(Fsp3, nullptr);
    // With 69 in the code filter, 6901 and 6902 remain.
    Fsp3->Edit3->setText("69");
    EXPECT_EQ(DM1->AQsp1->RecordCount(), 2);
    const auto click = [](const QString& node) {
        Fsp3->TreeView1->setCurrentItem(Fsp3->TreeView1->findItems(node, Qt::MatchExactly | Qt::MatchRecursive).front());
        Fsp3->TreeView1Click();
    };
    // A category click clears the code filter and shows only 纸巾 under 其他.
    click("其他");
    EXPECT_EQ(Fsp3->Edit3->text(), "");
    EXPECT_EQ(DM1->AQsp1->RecordCount(), 1);
    // 全部类别 lifts the category filter: the four tea goods plus 纸巾.
    click("全部类别");
    EXPECT_EQ(DM1->AQsp1->RecordCount(), 5);
    key(Fsp3->Edit2, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Fsp3, nullptr);
    // Closing the picker leaves the shared goods query open.
    EXPECT_TRUE(DM1->AQsp1->Active());
}

}

namespace {

TEST_F(CounterEntry, CheckoutStoresThePaidTicketAndStartsTheNext)
{
    open();
    salesperson("小张");
    screen->hybm->setText("888");
    scan("6901");
    scan("6902");
    inDialog<TFzhaoling1>([](TFzhaoling1* checkout) {
        // The amount due is 8 + 25 for member 888.
        EXPECT_EQ(checkout->yse->text(), "33.0");
        EXPECT_EQ(checkout->zjf->text(), "178");   // 120 before and 58 of this ticket
        checkout->CheckBox1->setChecked(false);
        checkout->SpeedButton1->click();
        checkout->BitBtn1->click();
    });
    key(screen->txm, Qt::Key_F7);
    EXPECT_EQ(scalar("select shbj from xsglz where dh='XS202603070001'"), "已审核");
    // Paying copies the two lines into xsfx and marks them 'yz'.
    EXPECT_EQ(count("xsfx", "dh='XS202603070001'"), 2);
    EXPECT_EQ(count("xsglc", "bj='yz'"), 2);
    EXPECT_EQ(screen->dh->text(), "XS202603070002");
    EXPECT_EQ(screen->hymc->text(), "无卡顾客");
    EXPECT_EQ(screen->focusWidget(), screen->hybm);
}

TEST_F(CounterEntry, CheckoutLeftWithoutPayingStoresNothing)
{
    open();
    salesperson("小张");
    scan("6901");
    // The dialog is left without paying.
    inDialog<TFzhaoling1>([](TFzhaoling1* checkout) { checkout->BitBtn3->click(); });
    key(screen->txm, Qt::Key_F7);
    EXPECT_EQ(count("xsglz"), 0);
    // Nothing was stored: the number is the same and the line is still on the screen.
    EXPECT_EQ(screen->dh->text(), "XS202603070001");
    EXPECT_EQ(DM1->AQxsc1->RecordCount(), 1);
}

}

namespace {

TEST_F(CounterEntry, LinesHeldElsewhereNeitherAppearNorGo)
{
    // Lines of a ticket being rung up at another counter (or left by a run that never ended)
    // hold their number.
    exec("insert into xsglc(dh, bj, txm, ppgg, sl) values('XS202603070001', 'dz', '6901', '茶杯', 1),"
         "('XS202603060002', 'ds', '6902', '茶壶', 1)");
    open();
    // 0001 counts as taken, so the screen offers 0002. Neither the other 'dz' row nor the 'ds' row
    // is shown or removed.
    EXPECT_EQ(screen->dh->text(), "XS202603070002");
    EXPECT_EQ(DM1->AQxsc1->RecordCount(), 0);
    EXPECT_EQ(scalar("select group_concat(dh || bj) from (select * from xsglc order by id)"), "XS202603070001dz,XS202603060002ds");
}

}
