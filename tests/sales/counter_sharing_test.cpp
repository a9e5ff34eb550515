// The counter beside other windows and other counters on the same shop file: each ticket is
// stored and posted with its own lines, once, under a number no other ticket has.
#include "counter_fixture.h"
#include "OtherProgram.h"
#include "platform/db/DbError.h"
#include "sales/Checkout.h"
#include "sales/LineEditor.h"
#include "sales/SuspendedTickets.h"
#include "sales/TicketList.h"
#include <QToolButton>

namespace {

const TicketLines::Goods Teapot{"6902", "茶壶", "个", "不打折", "25", "2", "15"};

// Another counter (another program) on the same file, with its own connection: its lines are
// written with the statements a screen writes them with.
class OtherCounter : public OtherProgram {
public:
    OtherCounter()
    {
        lines.SQL.setText("SELECT * FROM xsglc where 0");
        lines.Open();
    }
    void ringUp(const QString& dh, const TicketLines::Goods& goods) { TicketLines::append(lines, dh, goods, {"1", "无卡顾客"}); }

    Query lines{&db};
};

class CounterSharing : public CounterFixture {
protected:
    // Suspended ticket S of member 888 (two lines at her price) and its header.
    void suspendedTicket()
    {
        exec("insert into xsglz(shbj, dh, kdrq, rq, jsr, hybm, hymc, bcjf, bz, hjsl, hjje) values"
             "('未审核', 'XS202603060005', '2026-03-06', '2026-03-06', '小李', '888', '王芳', 33, '', 2, 33)");
        exec("insert into xsglc(dh, bj, txm, ppgg, dw, zkbj, sl, yjg, zk, jg, je, jfjs, bcjf, cbjg, cbje, maoli) values"
             "('XS202603060005', 'yz', '6901', '茶杯', '个', '打折', 1, 10, 0.8, 8, 8, 1, 8, 6, 6, 2),"
             "('XS202603060005', 'yz', '6902', '茶壶', '个', '不打折', 1, 25, 0.8, 25, 25, 1, 25, 15, 15, 10)");
        exec("update kh set zxf=0 where bm='888'");
    }
    // F7, the customer pays what is due.
    void checkOut()
    {
        inDialog<TFzhaoling1>([](TFzhaoling1* d) {
            d->SpeedButton1->click();
            QTest::keyClick(d->zhifu, Qt::Key_Return);
        });
        key(screen->txm, Qt::Key_F7);
    }
    QStringList stock() { return rows("select txm, kcsl from sp where txm in ('6901', '6902') order by id"); }
};

TEST_F(CounterSharing, TwoCountersRingingUpOnOneFileKeepTheirLinesApart)
{
    suspendedTicket();
    OtherCounter b;
    // Counter B opened first: its new ticket holds the day's first number. It has also taken up
    // ticket S and deleted one of its lines, neither stored yet.
    b.ringUp("XS202603070001", Teapot);
    b.ringUp("XS202603070001", Teapot);
    b.exec("update xsglc set bj='ds' where dh='XS202603060005' and txm='6902'");

    open();
    EXPECT_EQ(screen->dh->text(), "XS202603070002");
    EXPECT_EQ(DM1->AQxsc1->RecordCount(), 0);
    salesperson("小张");
    scan("6901");
    checkOut();

    EXPECT_EQ(rows("select dh, shbj, hjsl, hjje from xsglz where kdrq='2026-03-07'"), QStringList{"XS202603070002 / 已审核 / 1 / 10"});
    EXPECT_EQ(rows("select dh, txm, sl, je from xsfx"), QStringList{"XS202603070002 / 6901 / 1 / 10"});
    EXPECT_EQ(stock(), (QStringList{"6901 / 9", "6902 / 10"}));
    screen->close();
    EXPECT_EQ(rows("select dh, bj, txm from xsglc order by id"),
              (QStringList{"XS202603060005 / yz / 6901", "XS202603060005 / ds / 6902", "XS202603070001 / dz / 6902",
                           "XS202603070001 / dz / 6902", "XS202603070002 / yz / 6901"}));
}

// Ticket X of member 999, checked out today with a discounted cup at her 0.9, is reversed in
// the ticket list while the counter holds a ticket of its own.
class CounterBesideTheTicketList : public CounterSharing {
protected:
    void SetUp() override
    {
        CounterSharing::SetUp();
        exec("insert into xsglz(shbj, dh, kdrq, rq, jsr, hybm, hymc, bcjf, hjsl, hjje) values"
             "('已审核', 'XS202603060009', '2026-03-06', '2026-03-07', '小李', '999', '李强', 9, 1, 9)");
        exec("insert into xsglc(dh, bj, txm, ppgg, dw, zkbj, sl, yjg, zk, jg, je, jfjs, bcjf, cbjg, cbje, maoli) values"
             "('XS202603060009', 'yz', '6901', '茶杯', '个', '打折', 1, 10, 0.9, 9, 9, 1, 9, 6, 6, 3)");
        open();
        salesperson("小张");
        scan("6901");
        list = Fxsgl1 = new TFxsgl1;
        list->show();
        QApplication::setActiveWindow(list);
        user.answers = {ui::Answer::Ok};
        list->SB44->click();   // 反审, confirmed
        ASSERT_EQ(scalar("select shbj from xsglz where dh='XS202603060009'"), "未审核");
        QApplication::setActiveWindow(screen);
    }
    void TearDown() override
    {
        delete list.data();
        CounterSharing::TearDown();
    }
    QPointer<TFxsgl1> list;
};

TEST_F(CounterBesideTheTicketList, TheCounterShowsAndPostsItsOwnLines)
{
    EXPECT_EQ(DM1->AQxsc1->RecordCount(), 1);
    EXPECT_EQ(lineField(0, "dh"), "XS202603070001");
    checkOut();
    EXPECT_EQ(rows("select dh, txm, je from xsfx"), QStringList{"XS202603070001 / 6901 / 10"});
    EXPECT_EQ(stock(), (QStringList{"6901 / 10", "6902 / 10"}));   // X's cup back, the counter's out
    EXPECT_EQ(rows("select dh, bj, jg from xsglc order by id"), (QStringList{"XS202603060009 / yz / 9", "XS202603070001 / yz / 10"}));
}

TEST_F(CounterBesideTheTicketList, ADeletionInTheListLeavesTheCounterAtWork)
{
    QApplication::setActiveWindow(list);
    user.answers = {ui::Answer::Ok};
    list->SB66->click();   // 删除 X, confirmed: its lines go through the shared line query
    ASSERT_EQ(count("xsglz", "dh='XS202603060009'"), 0);
    QApplication::setActiveWindow(screen);
    key(screen->txm, Qt::Key_F8);
    EXPECT_FALSE(screen.isNull());
    EXPECT_EQ(rows("select dh, shbj, hjje from xsglz"), QStringList{"XS202603070001 / 未审核 / 10"});
    EXPECT_EQ(rows("select dh, bj from xsglc"), QStringList{"XS202603070001 / yz"});
}

TEST_F(CounterBesideTheTicketList, TakingUpATicketRepricesNoOtherTicketsLines)
{
    suspendedTicket();
    resume("XS202603060005");
    EXPECT_EQ(totals(), "2/33/33");
    EXPECT_EQ(rows("select dh, bj, zk, jg, je from xsglc order by id"),
              (QStringList{"XS202603060009 / yz / 0.9 / 9 / 9", "XS202603060005 / yz / 0.8 / 8 / 8", "XS202603060005 / yz / 0.8 / 25 / 25"}));
}

struct Elsewhere {
    const char* what;
    std::vector<const char*> statements;
    QStringList ledger, stock, member;
};
void PrintTo(const Elsewhere& e, std::ostream* out) { *out << e.what; }

class ResumedAtTwoCounters : public CounterSharing, public ::testing::WithParamInterface<Elsewhere> {};

TEST_P(ResumedAtTwoCounters, TheSecondCheckoutIsRefusedAndWritesNothing)
{
    const Elsewhere& e = GetParam();
    suspendedTicket();
    open();
    resume("XS202603060005");
    OtherCounter b;
    for (const char* statement : e.statements)
        b.exec(statement);

    checkOut();

    ASSERT_FALSE(user.messages.empty());
    EXPECT_EQ(user.last().text, "本单已在别处结帐或删除，不可再保存！");
    EXPECT_EQ(user.last().caption, "警告");
    EXPECT_EQ(rows("select dh, je from xsfx order by id"), e.ledger);
    EXPECT_EQ(stock(), e.stock);
    EXPECT_EQ(rows("select zjf, zxf from kh where bm='888'"), e.member);
    EXPECT_EQ(count("xsglc", "dh='XS202603060005' and bj='yz'"), e.what == QLatin1String("checked out") ? 2 : 0);
    // The screen goes on with a new ticket.
    EXPECT_EQ(screen->ST1->text(), "新增");
    EXPECT_EQ(screen->dh->text(), "XS202603070001");
}

INSTANTIATE_TEST_SUITE_P(
    Counters, ResumedAtTwoCounters,
    ::testing::Values(Elsewhere{"checked out",
                                {"update xsglz set shbj='已审核' where dh='XS202603060005'",
                                 "insert into xsfx(dh, txm, ppgg, dw, sl, je) values('XS202603060005', '6901', '茶杯', '个', 1, 8),"
                                 "('XS202603060005', '6902', '茶壶', '个', 1, 25)",
                                 "update sp set kcsl=kcsl-1 where txm in ('6901', '6902')",
                                 "update kh set zjf=zjf+33, zxf=zxf+33 where bm='888'"},
                                {"XS202603060005 / 8", "XS202603060005 / 25"},
                                {"6901 / 9", "6902 / 9"},
                                {"153 / 33"}},
                      Elsewhere{"deleted",
                                {"delete from xsglc where dh='XS202603060005'", "delete from xsglz where dh='XS202603060005'"},
                                {},
                                {"6901 / 10", "6902 / 10"},
                                {"120 / 0"}}));

TEST_F(CounterSharing, ATicketChangedAtAnotherCounterMeanwhileIsShownAgainBeforeItIsPosted)
{
    suspendedTicket();
    open();
    resume("XS202603060005");
    OtherCounter b;   // B had taken it up too, deleted the teapot and suspended it again
    b.exec("delete from xsglc where dh='XS202603060005' and txm='6902'");
    b.exec("update xsglz set hjsl=1, hjje=8, bcjf=8 where dh='XS202603060005'");

    checkOut();
    ASSERT_FALSE(user.messages.empty());
    EXPECT_EQ(user.last().text, "本单明细已在别处更改，请核对后重新保存！");
    EXPECT_EQ(count("xsfx"), 0);
    EXPECT_EQ(scalar("select shbj from xsglz where dh='XS202603060005'"), "未审核");
    EXPECT_EQ(totals(), "1/8/8");
    checkOut();
    EXPECT_EQ(rows("select dh, txm, je from xsfx"), QStringList{"XS202603060005 / 6901 / 8"});
    EXPECT_EQ(rows("select zjf, zxf from kh where bm='888'"), QStringList{"128 / 8"});
}

TEST_F(CounterSharing, TheDaysLastNumberIsStoredOnce)
{
    exec("insert into xsglz(shbj, dh, kdrq) values('已审核', 'XS202603079998', '2026-03-07')");
    open();
    EXPECT_EQ(screen->dh->text(), "XS202603079999");
    salesperson("小张");
    scan("6901");
    checkOut();
    EXPECT_EQ(user.last().text, "每天录入不可超过9999单！");
    EXPECT_EQ(screen->dh->text(), "XS202603079999");   // the screen keeps the number stored

    const int before = int(user.messages.size());
    checkOut();
    key(screen->txm, Qt::Key_F8);
    scan("6902");
    ASSERT_EQ(int(user.messages.size()), before + 3);
    for (int i = before; i < before + 3; ++i) {
        EXPECT_EQ(user.messages[i].text, "每天录入不可超过9999单！");
        EXPECT_EQ(user.messages[i].caption, "警告");
    }
    EXPECT_EQ(count("xsglz", "dh='XS202603079999'"), 1);
    EXPECT_EQ(rows("select dh, txm from xsfx"), QStringList{"XS202603079999 / 6901"});
    EXPECT_EQ(rows("select dh, bj, txm from xsglc"), QStringList{"XS202603079999 / yz / 6901"});
    EXPECT_EQ(stock(), (QStringList{"6901 / 9", "6902 / 10"}));
}

TEST_F(CounterSharing, ANumberAnotherCounterStoredMovesTheTicketOn)
{
    open();
    salesperson("小张");
    scan("6901");
    OtherCounter b;   // a program that did not see the line: it stores a ticket as the same number
    b.exec("insert into xsglz(shbj, dh, kdrq, hjje) values('未审核', 'XS202603070001', '2026-03-07', 0)");
    key(screen->txm, Qt::Key_F8);
    EXPECT_EQ(rows("select dh, hjje from xsglz order by id"), (QStringList{"XS202603070001 / 0", "XS202603070002 / 10"}));
    EXPECT_EQ(rows("select dh, bj from xsglc"), QStringList{"XS202603070002 / yz"});
    EXPECT_EQ(screen->dh->text(), "XS202603070003");

    // Taken before the ticket's first line: the line goes under the next free number.
    b.exec("insert into xsglz(shbj, dh, kdrq) values('未审核', 'XS202603070003', '2026-03-07')");
    scan("6902");
    EXPECT_EQ(screen->dh->text(), "XS202603070004");
    EXPECT_EQ(count("xsglc", "dh='XS202603070004' and bj='dz'"), 1);

    // And the file itself holds one header per number.
    EXPECT_THROW(b.exec("insert into xsglz(shbj, dh, kdrq) values('未审核', 'XS202603070002', '2026-03-07')"), DbError);
}

TEST_F(CounterSharing, ACheckoutUnderANumberAnotherCounterStoredPostsUnderTheNextFree)
{
    open();
    salesperson("小张");
    scan("6901");
    OtherCounter b;
    b.exec("insert into xsglz(shbj, dh, kdrq, hjje) values('未审核', 'XS202603070001', '2026-03-07', 0)");
    checkOut();
    EXPECT_TRUE(user.messages.empty()) << user.last().text.toStdString();
    EXPECT_EQ(rows("select dh, shbj, hjje from xsglz order by id"),
              (QStringList{"XS202603070001 / 未审核 / 0", "XS202603070002 / 已审核 / 10"}));
    EXPECT_EQ(rows("select dh, txm from xsfx"), QStringList{"XS202603070002 / 6901"});
    EXPECT_EQ(rows("select dh, bj from xsglc"), QStringList{"XS202603070002 / yz"});
    EXPECT_EQ(stock(), (QStringList{"6901 / 9", "6902 / 10"}));
}

// Ticket 0001 of today was deleted after its customer's debt was paid, and the payment then
// taken back: its bill stands again. Ticket 0002's debt was paid off: the payment names it.
TEST_F(CounterSharing, ANumberACustomerBillOrPaymentHoldsIsNotGivenToANewTicket)
{
    exec("insert into ysfx(dh, kdrq, hybm, hymc, qk) values('XS202603070001', '', '888', '王芳', 20)");
    exec("insert into skfx(shbj, dh, hybm, hymc, je) values('已审核', 'XS202603070002', '999', '李强', 5)");
    open();
    EXPECT_EQ(screen->dh->text(), "XS202603070003");
}

TEST_F(CounterSharing, AResumedTicketChangedThenGivenUpIsCheckedOutAtWhatItsLinesAddUpTo)
{
    suspendedTicket();
    open();
    resume("XS202603060005");
    DM1->AQxsc1->First();
    inDialog<TFxgxsmx1>([](TFxgxsmx1* editor) {
        editor->sl->selectAll();
        QTest::keyClicks(editor->sl, "3");
        QTest::keyClick(editor->sl, Qt::Key_Return);
    });
    key(screen->txm, Qt::Key_F11);   // the cup's line is stored with 3 at once
    screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    open();
    resume("XS202603060005");
    EXPECT_EQ(totals(), "4/49/49");
    checkOut();
    EXPECT_EQ(rows("select shbj, hjsl, hjje, bcjf from xsglz"), QStringList{"已审核 / 4 / 49 / 49"});
    EXPECT_EQ(scalar("select sum(je) from xsfx"), "49");
    EXPECT_EQ(rows("select zjf, zxf from kh where bm='888'"), QStringList{"169 / 49"});
}

}
