/*
 * Drives the sales ticket list window through its buttons, menu items, Esc key and query dialog
 * against a seeded shop file, then checks the rows, status-bar panels, messages and shared
 * data-module queries that result. The TicketList fixture stores goods, a member and three tickets
 * (two of today) with their lines, ledger rows and bills. Each test opens the list, usually on the
 * first of today's tickets, and queues the answers the scripted user gives. It then reads the
 * tables back through the fixture's helper queries. Reversal, deletion, printing and querying are
 * covered for success, refusal, failure part way, and changes made meanwhile through a second
 * connection (OtherProgram).
 */
#include "OtherProgram.h"
#include "lists_fixture.h"
#include "reports/SalesTicketPrintForm.h"
#include "sales/TicketList.h"
#include "sales/TicketListQuery.h"
#include <QMenu>

namespace {

// Ticket XS202603150001 of member 8001 (points 10, amount 50) with two lines of goods A and one
// of goods Z, which is no longer in the goods table; its detail lines, a debt bill with a
// repayment; and a second ticket of today with its own detail line and bill.
class TicketList : public SalesListFixture<TFxsgl1> {
protected:
    // The audited ticket that most tests reverse or delete; Other is today's unaudited walk-in
    // ticket (card 0).
    const QString Dh = "XS202603150001";
    const QString Other = "XS202603150002";

    void SetUp() override
    {
        // The base fixture sets up the file first, so every insert below lands in it.
        SalesListFixture::SetUp();
        Fdyxsgl1 = new TFdyxsgl1;
        insert("sp", {{"txm", "A"}, {"ppgg", "商品A"}, {"dw", "个"}, {"kcsl", "5"}, {"kcjg", "2.5"}, {"kcje", "12.5"}, {"lb", "食品"}});
        insert("kh", {{"bm", "8001"}, {"mc", "王五"}, {"zjf", "100"}, {"zxf", "500"}});
        // Dh's totals must match its lines below: quantity 2+3+2 = 7. Its 50 of amount and 10
        // points are what a reversal takes off member 8001.
        addTicket(Dh, "已审核", "8001", "王五", "7", "50", "10");
        addTicket(Other, "未审核", "0", "无卡顾客", "1", "4", "0");
        // Dated the day before, so it is shown only when a query covers every date.
        addTicket("XS202603140001", "已审核", "8001", "王五", "1", "1", "0", "2026-03-14");
        // Stored ('yz') lines: A 2 and 3 and Z 2, so a reversal puts 5 back on A and recreates Z
        // with 2.
        addTicketLine(Dh, "A", "2", "2.5");
        addTicketLine(Dh, "A", "3", "2.5");
        addTicketLine(Dh, "Z", "2", "4.5");
        addTicketLine(Other, "A", "1", "2.5");
        // Ledger rows keyed by ticket number, three in all; deletion and reversal remove only Dh's
        // two.
        addLine("A", "5", "40", {{"dh", Dh}});
        addLine("Z", "2", "10", {{"dh", Dh}});
        addLine("A", "1", "4", {{"dh", Other}});
        // One debt bill per ticket of today. The repayment below belongs to Dh and survives its
        // reversal.
        insert("ysfx", {{"dh", Dh}, {"qk", "20"}, {"hybm", "8001"}});
        insert("ysfx", {{"dh", Other}, {"qk", "4"}});
        insert("skfx", {{"dh", Dh}, {"je", "10"}, {"shbj", "已审核"}});
    }
    void TearDown() override
    {
        delete Fdyxsgl1;
        SalesListFixture::TearDown();
    }
    void addTicket(const QString& dh, const QString& shbj, const QString& card, const QString& name, const QString& hjsl,
                   const QString& hjje, const QString& bcjf, const QString& rq = "2026-03-15")
    {
        // The opening date always equals the sale date, and the operator is fixed.
        insert("xsglz", {{"dh", dh}, {"shbj", shbj}, {"hybm", card}, {"hymc", name}, {"hjsl", hjsl}, {"hjje", hjje},
                         {"bcjf", bcjf}, {"rq", rq}, {"kdrq", rq}, {"jsr", "张三"}});
    }
    void addTicketLine(const QString& dh, const QString& txm, const QString& sl, const QString& cbjg)
    {
        insert("xsglc", {{"dh", dh}, {"bj", "yz"}, {"txm", txm}, {"ppgg", "商品" + txm}, {"dw", "个"}, {"sl", sl}, {"cbjg", cbjg}});
    }
    // Opens the list on the first of today's tickets (XS…0001).
    void openOnFirst()
    {
        open(Fxsgl1);
        DM1->AQxsz1->First();
    }
    // Joins kcsl, kcjg, kcje, lb and ztbj with spaces, ifnull turning a missing category or mark
    // into an empty word. Goods A therefore reads "5.0 2.5 12.5 食品 " with a trailing space.
    QString stock(const QString& txm) { return scalar("select kcsl||' '||kcjg||' '||kcje||' '||ifnull(lb,'')||' '||ifnull(ztbj,'') from sp where txm='" + txm + "'"); }
    QString member() { return scalar("select zjf||' '||zxf from kh where bm='8001'"); }
    // Ordered by number, so the marks read yesterday's ticket, Dh, then Other. For example, "已审核
    // 未审核 未审核" means only Dh was suspended.
    QString marks() { return scalar("select group_concat(shbj, ' ') from (select shbj from xsglz order by dh)"); }
    // Numbers come in insertion (id) order; empty words are dropped.
    QStringList byDh(const QString& table) { return scalar("select group_concat(dh, ' ') from (select dh from " + table + " order by id)").split(' ', Qt::SkipEmptyParts); }
};

TEST_F(TicketList, OpensOnTodaysTicketsInNumberOrderWithTheirTotals)
{
    open(Fxsgl1);
    EXPECT_EQ(list->windowTitle(), "销售出库单");
    // The default query shows only the fixture's today, in number order.
    EXPECT_EQ(DM1->AQxsz1->SQL.Text(), "SELECT * FROM xsglz\nwhere rq='2026-03-15'\norder by dh");
    EXPECT_EQ(shown({"dh", "shbj"}), QStringList({Dh + " 已审核", Other + " 未审核"}));
    EXPECT_EQ(visibleTitles().join(' '), "审核 单号 销售日期 会员卡号 会员姓名 合计数量 合计金额 本次积分 业务员 操作员 开单日期 备注");
    QStringList panels;
    for (int i = 0; i < 6; ++i)
        panels << panel(i);
    // Totals cover only the shown tickets: 7+1 = 8 and 50+4 = 54. Yesterday's 1 and 1 are left
    // out.
    EXPECT_EQ(panels, QStringList({"总计", "", "8", "54", "", "默认显示当天数据"}));
    // The totals columns stand out; an unaudited ticket is light green throughout.
    const auto background = [this](int row, int column) {
        return list->DBGrid1->model()->index(row, column).data(Qt::BackgroundRole).value<QColor>();
    };
    EXPECT_FALSE(background(0, 0).isValid());
    EXPECT_FALSE(background(0, 4).isValid());
    // Columns 5 and 6 are 合计数量 and 合计金额 in the titles above.
    EXPECT_EQ(background(0, 5), QColor(222, 253, 254));
    EXPECT_EQ(background(0, 6), QColor(222, 253, 254));
    EXPECT_FALSE(background(0, 7).isValid());
    // Other's green covers the totals columns too, in place of their own colour.
    EXPECT_EQ(background(1, 0), QColor(225, 255, 225));
    EXPECT_EQ(background(1, 5), QColor(225, 255, 225));
    QStringList items;
    for (QAction* a : list->PopupMenu1->actions())
        items << a->objectName() + ":" + a->text();
    EXPECT_EQ(items, QStringList({"N2:删除", "N3:反审核"}));
}

TEST_F(TicketList, ReversalTakesBackStockPointsSpendingDetailAndDebtsAndLeavesTheTicketSuspended)
{
    openOnFirst();
    // Ok answers the confirmation question that the reversal asks first.
    user.answers = {ui::Answer::Ok};
    click(list->SB44);
    expectMessages({{"确定要反审此单据么？", "提示"}});
    // A had 5 in stock at 2.5; the lines' 2+3 return give 10, and 10*2.5 = 25.
    EXPECT_EQ(stock("A"), "10.0 2.5 25.0 食品 ");          // both lines of A came back
    // Z is created again with the line's 2 at its cost 4.5, so 2*4.5 = 9, with category and mark
    // 未知.
    EXPECT_EQ(stock("Z"), "2.0 4.5 9.0 未知 未知");        // recreated at the line's cost price
    // Dh's 10 points and 50 amount come off: 100-10 = 90 and 500-50 = 450.
    EXPECT_EQ(member(), "90.0 450.0");
    EXPECT_EQ(byDh("xsfx"), QStringList({Other}));
    EXPECT_EQ(byDh("ysfx"), QStringList({Other}));
    EXPECT_EQ(count("skfx"), 1);                           // the repayment stays
    // The ticket keeps its three stored lines, so it can be checked out again.
    EXPECT_EQ(count("xsglc", "dh='" + Dh + "' and bj='yz'"), 3);
    EXPECT_EQ(marks(), "已审核 未审核 未审核");
    // The detail queries are pointed at a number that no ticket has, so they show nothing.
    EXPECT_EQ(DM1->AQxsfx1->SQL.Text(), "SELECT * FROM xsfx\nwhere dh='刷新数据'");
    EXPECT_EQ(DM1->AQysfx1->SQL.Text(), "SELECT * FROM ysfx\nwhere dh='刷新数据'");
    EXPECT_TRUE(DM1->AQxsc1->Active());
    EXPECT_EQ(DM1->AQxsc1->RecordCount(), 3);
    EXPECT_EQ(panel(2), "8");   // the totals are not recomputed

    // The menu's reversal reaches the same code; Dh is now suspended, so it is refused.
    list->N3->trigger();
    EXPECT_EQ(user.last().text, "本单据已经反审！");
}

TEST_F(TicketList, ARefundIsReversedTheSameWay)
{
    // Negated quantities, amount and points turn Dh into a refund, so every effect runs the other
    // way.
    exec("update xsglc set sl=-sl where dh='" + Dh + "'");
    exec("update xsglz set hjje=-50, bcjf=-10 where dh='" + Dh + "'");
    openOnFirst();
    user.answers = {ui::Answer::Ok};
    click(list->SB44);
    // A loses the 5 the refund took in (5-5 = 0); Z is recreated at -2, giving -2*4.5 = -9.
    EXPECT_EQ(stock("A"), "0.0 2.5 0.0 食品 ");
    EXPECT_EQ(stock("Z"), "-2.0 4.5 -9.0 未知 未知");
    // Taking back negative points and spending raises them: 100+10 and 500+50.
    EXPECT_EQ(member(), "110.0 550.0");
}

TEST_F(TicketList, ReversalIsRefusedWithoutItsMemberOrOnCancelAndChangesNothing)
{
    // A ticket finds its member by card and name, so renaming the member makes Dh's member
    // missing.
    exec("update kh set mc='王六' where bm='8001'");
    openOnFirst();
    user.answers = {ui::Answer::Ok};
    click(list->SB44);
    exec("update kh set mc='王五' where bm='8001'");
    user.answers = {ui::Answer::Cancel};
    click(list->SB44);
    // Other is unaudited: it is refused before any question, as the fourth message shows.
    DM1->AQxsz1->Next();   // the suspended walk-in ticket
    click(list->SB44);
    // The member check comes after the question, and a Cancel leaves no further message.
    expectMessages({{"确定要反审此单据么？", "提示"}, {"会员资料不存在，不可反审！", "警告"}, {"确定要反审此单据么？", "提示"},
                    {"本单据已经反审！", "警告"}});
    EXPECT_EQ(stock("A"), "5.0 2.5 12.5 食品 ");
    EXPECT_EQ(member(), "100.0 500.0");
    EXPECT_EQ(count("xsfx"), 3);
    EXPECT_EQ(count("ysfx"), 2);
    EXPECT_EQ(marks(), "已审核 已审核 未审核");
}

TEST_F(TicketList, AWalkInTicketNeedsTheWalkInMemberRow)
{
    // Dh becomes a walk-in ticket, whose member row is card 0.
    exec("update xsglz set hybm='0', hymc='无卡顾客' where dh='" + Dh + "'");
    exec("delete from kh where bm='0'");   // a shop file made before the walk-in customer came with a new shop
    openOnFirst();
    user.answers = {ui::Answer::Ok};
    click(list->SB44);
    EXPECT_EQ(user.last().text, "会员资料不存在，不可反审！");
    insert("kh", {{"bm", "0"}, {"mc", "无卡顾客"}, {"zjf", "0"}, {"zxf", "0"}});
    user.answers = {ui::Answer::Ok};
    click(list->SB44);
    // The walk-in row is debited like any member: 0-10 points and 0-50 spending.
    EXPECT_EQ(scalar("select zjf||' '||zxf from kh where bm='0'"), "-10.0 -50.0");
    EXPECT_EQ(marks(), "已审核 未审核 未审核");
}

TEST_F(TicketList, AReversalThatFailsPartWayLeavesEverythingAsItWas)
{
    openOnFirst();
    // The earlier writes succeed before the bill table is missed, so the checks below show that
    // they were undone.
    exec("drop table ysfx");   // the last of the deletes fails
    user.answers = {ui::Answer::Ok};
    // Called directly so that the error propagates out of the handler.
    EXPECT_ANY_THROW(list->SB44Click());
    EXPECT_EQ(stock("A"), "5.0 2.5 12.5 食品 ");
    // Z, recreated earlier in the same reversal, is gone again.
    EXPECT_EQ(count("sp", "txm='Z'"), 0);
    EXPECT_EQ(member(), "100.0 500.0");
    EXPECT_EQ(count("xsfx"), 3);
    EXPECT_EQ(marks(), "已审核 已审核 未审核");
}

// The header is written last in both: when it cannot be, the error is shown, nothing of the
// change is stored, and the shared queries show what is stored.
TEST_F(TicketList, AReversalOrDeletionWhoseLastWriteFailsShowsTheErrorAndKeepsEverything)
{
    // Each case makes the final header write fail: the update that suspends the ticket, or the
    // delete that removes it.
    const struct {
        const char* trigger;
        bool reversal;
    } cases[] = {{"before update on xsglz", true}, {"before delete on xsglz", false}};
    for (const auto& c : cases) {
        exec(QString("create trigger refuse %1 begin select raise(abort, 'disk full'); end").arg(c.trigger));
        openOnFirst();
        // The messages are cleared per case so that only this case's question and error are
        // counted.
        user.messages.clear();
        user.answers = {ui::Answer::Ok};
        click(c.reversal ? list->SB44 : list->SB66);
        // Exactly the question and the error, or the text of every message is printed.
        ASSERT_EQ(user.messages.size(), 2u) << user.texts().join(" | ").toStdString();
        EXPECT_EQ(user.messages[1].icon, ui::Icon::Error);
        EXPECT_EQ(user.messages[1].caption, "错误");
        EXPECT_EQ(stock("A"), "5.0 2.5 12.5 食品 ");
        EXPECT_EQ(count("sp", "txm='Z'"), 0);
        EXPECT_EQ(member(), "100.0 500.0");
        EXPECT_EQ(count("xsfx"), 3);
        EXPECT_EQ(count("ysfx"), 2);
        EXPECT_EQ(count("xsglc", "dh='" + Dh + "'"), 3);
        EXPECT_EQ(marks(), "已审核 已审核 未审核");
        EXPECT_EQ(shown({"dh", "shbj"}), QStringList({Dh + " 已审核", Other + " 未审核"}));
        // The panels still show the totals of both of today's tickets.
        EXPECT_EQ(QStringList({panel(2), panel(3)}), QStringList({"8", "54"}));
        if (c.reversal) {
            // The member query shows the stored values again, not the debited 90 and 450.
            EXPECT_EQ(DM1->AQkh1->FieldByName("zjf").AsString() + " " + DM1->AQkh1->FieldByName("zxf").AsString(), "100 500");
            EXPECT_TRUE(DM1->AQkcfx1->IsEmpty());   // the goods row the reversal made again is gone
        }
        // The window is closed and the trigger dropped, so the next case opens a fresh list on an
        // unchanged file.
        exec("drop trigger refuse");
        delete list.data();
    }
}

// Another program reversed the ticket, then deleted it, after this list read it: each is
// refused before the question, and the list shows the ticket as stored.
TEST_F(TicketList, AReversalOrDeletionOfATicketChangedElsewhereIsRefusedBeforeTheQuestion)
{
    openOnFirst();
    OtherProgram other;
    other.exec("update xsglz set shbj='未审核' where dh='" + Dh + "'");
    // No answer is queued. The list still shows Dh as audited, yet the refusal is given without a
    // question, and the list is re-read.
    click(list->SB44);
    EXPECT_EQ(shown({"dh", "shbj"}), QStringList({Dh + " 未审核", Other + " 未审核"}));
    other.exec("delete from xsglz where dh='" + Dh + "'");
    click(list->SB66);
    // These are the only two messages, so neither action asked its question.
    ASSERT_EQ(user.texts(), QStringList({"本单据已经反审！", "这条数据已被另一个程序或窗口修改或删除，本次操作没有保存。请重新查询后再试！"}));
    EXPECT_EQ(user.messages[1].icon, ui::Icon::Error);
    EXPECT_EQ(shown({"dh", "shbj"}), QStringList({Other + " 未审核"}));
    // After the refused deletion, the list and its totals show only Other: 1 and 4.
    EXPECT_EQ(QStringList({panel(2), panel(3)}), QStringList({"1", "4"}));
    EXPECT_EQ(stock("A"), "5.0 2.5 12.5 食品 ");
    EXPECT_EQ(member(), "100.0 500.0");
    EXPECT_EQ(count("xsglc", "dh='" + Dh + "'"), 3);
    EXPECT_EQ(count("xsfx"), 3);
}

TEST_F(TicketList, EscDeletesTheTicketWithItsLinesDetailAndDebtsButNotItsEffects)
{
    openOnFirst();
    // The first Esc is answered Cancel and deletes nothing; the second is answered Ok.
    user.answers = {ui::Answer::Cancel, ui::Answer::Ok};
    QTest::keyClick(list->DBGrid1, Qt::Key_Escape);
    EXPECT_EQ(count("xsglz"), 3);
    QTest::keyClick(list->DBGrid1, Qt::Key_Escape);
    expectMessages({{"确定要删除此单据么？\r提醒：同时删除与本单对应的明细和欠款！", "提示"},
                    {"确定要删除此单据么？\r提醒：同时删除与本单对应的明细和欠款！", "提示"}});
    // Deleting a ticket leaves the window open.
    ASSERT_FALSE(list.isNull());
    EXPECT_EQ(byDh("xsglz"), QStringList({Other, "XS202603140001"}));
    EXPECT_EQ(count("xsglc", "dh='" + Dh + "'"), 0);
    EXPECT_EQ(byDh("xsfx"), QStringList({Other}));
    EXPECT_EQ(byDh("ysfx"), QStringList({Other}));
    // Stock and the member are untouched: deletion removes records, not the sale's effects.
    EXPECT_EQ(stock("A"), "5.0 2.5 12.5 食品 ");
    EXPECT_EQ(member(), "100.0 500.0");
    // The panels are recomputed from what remains shown: Other's 1 and 4.
    EXPECT_EQ(QStringList({panel(2), panel(3)}), QStringList({"1", "4"}));
    // The line browser is closed once its ticket is gone.
    EXPECT_FALSE(DM1->AQxsc1->Active());
    EXPECT_EQ(DM1->AQxsfx1->SQL.Text(), "SELECT * FROM xsfx\nwhere dh='刷新数据'");

    user.answers = {ui::Answer::Ok};
    // This empties today's list, so the totals fall to 0 and 0.
    list->N2->trigger();   // the last ticket of the day
    EXPECT_EQ(QStringList({panel(2), panel(3)}), QStringList({"0", "0"}));
    list->N2->trigger();
    click(list->SB88);
    // The first three messages are the three deletion questions, so only the two refusals follow
    // them.
    EXPECT_EQ(user.texts().mid(3), QStringList({"没有单据可删除，请先查询！", "没有单据可打印，请先查询！"}));
}

TEST_F(TicketList, PrintsTheShownTicketsWithTheStatusBarTotals)
{
    open(Fxsgl1);
    // Pages that the print preview would show are collected into pages instead.
    capturePreview();
    click(list->SB88);
    ASSERT_EQ(pages.size(), 1u);
    // The print has one row per shown ticket, then the status bar's totals 8 and 54.
    EXPECT_EQ(pages[0].rows(), QStringList({"测试商店销售单据明细表", "日期 单号 会员卡号 会员姓名 合计数量 合计金额",
                                            "2026-03-15 " + Dh + " 8001 王五 7 50", "2026-03-15 " + Other + " 0 无卡顾客 1 4",
                                            "总计 8 54", "（1"}));
    // With the header query closed, each of the four buttons gives the same refusal.
    DM1->AQxsz1->Close();
    for (QToolButton* b : {list->SB44, list->SB66, list->SB88, list->SB99})
        click(b);
    EXPECT_EQ(user.texts(), QStringList(4, "数据表未打开，请先查询！"));
}

TEST_F(TicketList, TheQueryFindsTicketsOfEveryDateByTheirFieldsAndAuditMark)
{
    open(Fxsgl1);
    struct Case {
        QString number, card;
        int mark;
        bool dates;
        QStringList tickets;
        QString quantity, amount;
    };
    // Each case lists a number fragment, a card fragment, a mark index, whether dates apply, the
    // tickets expected and their totals. Mark 2 keeps the audited Dh and yesterday's ticket, 7+1 =
    // 8 and 50+1 = 51. Mark 1 keeps Other alone.
    const std::vector<Case> cases{
        {"", "", 0, false, {Dh, Other, "XS202603140001"}, "9", "55"},
        {"", "", 2, false, {Dh, "XS202603140001"}, "8", "51"},
        {"", "", 1, false, {Other}, "1", "4"},
        {"0314", "80", 0, true, {"XS202603140001"}, "1", "1"},
        {"'", "", 0, false, {}, "0", "0"},
    };
    for (const Case& c : cases) {
        // The dialog opens reset each time, on 全部 with the focus on the number, whatever the last
        // case chose.
        inDialog<TFcxxsd1>([&c](TFcxxsd1* d) {
            EXPECT_EQ(d->ComboBox1->currentText(), "全部");
            EXPECT_TRUE(d->Edit1->hasFocus());
            d->Edit1->setText(c.number);
            d->Edit2->setText(c.card);
            d->ComboBox1->setCurrentIndex(c.mark);
            d->CheckBox1->setChecked(c.dates);
            // Return in the last field accepts the dialog.
            QTest::keyClick(d->Edit4, Qt::Key_Return);
        });
        click(list->SB77);
        EXPECT_EQ(shown({"dh"}), c.tickets) << c.number.toStdString();
        EXPECT_EQ(QStringList({panel(2), panel(3)}), QStringList({c.quantity, c.amount}));
    }
    // After a query the tickets come in id order, not number order.
    EXPECT_TRUE(DM1->AQxsz1->SQL.Text().endsWith("order by id"));
    // No case, not even the lone quote, shows a message.
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(TicketList, TheQueryKeepsItsDatesAsChosenAndARangeBackwardsFindsNothing)
{
    open(Fxsgl1);
    inDialog<TFcxxsd1>([](TFcxxsd1* d) {
        d->CheckBox1->setChecked(true);
        d->DateTimePicker1->setDate(QDate(2026, 3, 15));
        d->DateTimePicker2->setDate(QDate(2026, 3, 14));
        // Neither picker moves the other, even when the range runs backwards.
        EXPECT_EQ(d->DateTimePicker1->date(), QDate(2026, 3, 15));
        d->DateTimePicker1->setDate(QDate(2026, 3, 16));
        EXPECT_EQ(d->DateTimePicker2->date(), QDate(2026, 3, 14));
        d->DateTimePicker1->setDate(QDate(2026, 3, 15));
        d->BitBtn1->click();
    });
    click(list->SB77);
    // The bounds are kept as chosen, so no row can match.
    EXPECT_TRUE(DM1->AQxsz1->SQL.Text().contains("and rq>='2026-03-15'and rq<='2026-03-14'"));
    EXPECT_TRUE(shown({"dh"}).isEmpty());
    EXPECT_EQ(QStringList({panel(2), panel(3)}), QStringList({"0", "0"}));
}

}

// Another program reverses the ticket (giving its points, spending and stock back) while this
// list's question stands: the reversal here, answered afterwards, gives nothing back again. When
// that program then checked the ticket out again, with other points and amount, that is not the
// checkout the operator confirmed taking back: the reversal is refused as changed elsewhere and
// the new checkout stands.
TEST_F(TicketList, AReversalAnsweredAfterAnotherProgramReversedTheTicketGivesNothingBackTwice)
{
    // Each case gives the statements the other program runs, the messages expected, and the
    // member, marks and shown mark expected afterwards.
    const struct {
        const char* name;
        QStringList elsewhere, texts;
        QString member, marks, shownMark;
    } cases[] = {
        {"reversed", {"update xsglz set shbj='未审核' where dh='" + Dh + "'"}, {"确定要反审此单据么？", "本单据已经反审！"},
         "90.0 450.0", "已审核 未审核 未审核", "未审核"},
        {"reversed and checked out again",
         {"update xsglz set shbj='已审核', bcjf=4, hjje=20 where dh='" + Dh + "'", "update kh set zjf=zjf+4, zxf=zxf+20 where bm='8001'"},
         {"确定要反审此单据么？", "这条数据已被另一个程序或窗口修改或删除，本次操作没有保存。请重新查询后再试！"}, "94.0 470.0",
         "已审核 已审核 未审核", "已审核"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from Dh audited with 10 points and 50 amount, and the member at 100 and
        // 500.
        exec("update kh set zjf=100, zxf=500 where bm='8001'");
        exec("update xsglz set shbj='已审核', bcjf=10, hjje=50 where dh='" + Dh + "'");
        openOnFirst();
        // The meanwhile statements run while the question is up, and Ok is then answered.
        AnsweredWhileAnotherProgramWorks answering;
        answering.answers = {ui::Answer::Ok};
        answering.meanwhile = [&c] {
            OtherProgram other;
            // The other program's reversal already took 10 and 50, so member 8001 ends at 90 and
            // 450 if nothing is taken twice.
            other.exec("update kh set zjf=zjf-10, zxf=zxf-50 where bm='8001'");   // its reversal of the ticket
            for (const QString& sql : c.elsewhere)
                other.exec(sql);
        };
        // In the second case the other program checked the ticket out again with 4 points and 20
        // amount: 90+4 = 94 and 450+20 = 470. The reversal here is refused, and that checkout
        // stands.
        click(list->SB44);
        EXPECT_EQ(answering.texts(), c.texts);
        EXPECT_EQ(member(), c.member);
        EXPECT_EQ(marks(), c.marks);
        EXPECT_EQ(shown({"dh", "shbj"}), QStringList({Dh + " " + c.shownMark, Other + " 未审核"}));
        delete list.data();
    }
}
