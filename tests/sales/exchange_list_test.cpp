/*
 * Drives the points-exchange list Fduihuan1 as an operator would, then checks the file, the shared
 * DM1 queries, the grid and the status-bar panels. Each test seeds members, gifts and exchanges
 * with the fixture's helpers and opens the list. It scripts the answers to the list's questions in
 * user.answers and reads back what was shown from user.messages. In these tests SB33 reverses,
 * SB44 adds, SB55 modifies, SB77 queries and SB88 prints. OtherProgram writes to the same file as
 * a second program would, and SQLite triggers that raise abort make a chosen update fail.
 */
#include "OtherProgram.h"
#include "exchange_fixture.h"
#include "sales/ExchangeQuery.h"
#include <QAction>

namespace {
using ExchangeList = ExchangeFixture;
}

TEST_F(ExchangeList, OpensOnTodaysExchangesWithTheirTotals)
{
    // Two exchanges fall on 2026-03-15, the day the list opens on; the 2026-03-14 one must stay
    // out of the query checked below.
    addExchange(QStringLiteral("2026-03-15"), QStringLiteral("1001"), QStringLiteral("G1"), "2", "60");
    addExchange(QStringLiteral("2026-03-14"), QStringLiteral("1001"), QStringLiteral("G2"), "1", "30");
    addExchange(QStringLiteral("2026-03-15"), QStringLiteral("1002"), QStringLiteral("G3"), "1.5", "45", QStringLiteral("未审核"));
    open(Fduihuan1);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("积分兑换赠品"));
    EXPECT_EQ(DM1->AQduihuan1->SQL.Text(), QStringLiteral("SELECT * FROM duihuan\nwhere rq='2026-03-15'\norder by id"));
    EXPECT_EQ(DM1->AQduihuan1->RecordCount(), 2);
    EXPECT_EQ(gridTitles(), (QStringList{"审核", "日期", "编码", "赠品名称", "单位", "数量", "扣分基数", "本次扣分", "会员卡号",
                                         "会员姓名", "经办人", "备注"}));
    const QStringList panels{panel(0), panel(1), panel(2), panel(3), panel(4), panel(5), panel(6)};
    // Panel 2 sums quantities (2 + 1.5 = 3.5) and panel 4 sums the points taken (60 + 45 = 105);
    // the 未审核 row counts in both.
    EXPECT_EQ(panels, (QStringList{"总计", "", "3.5", "", "105", "", "默认显示当天兑换"}));
    auto* model = list->DBGrid1->model();
    // Row 1 is the 未审核 exchange, ordered by id after the first 2026-03-15 one, and its cells carry
    // this background.
    EXPECT_EQ(model->data(model->index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(225, 255, 225));
}

TEST_F(ExchangeList, ReversalGivesBackOnceAndAReversedRowCanBeModified)
{
    addMember(QStringLiteral("1001"), QStringLiteral("张三"), QStringLiteral("40"));
    // Gift G1 holds 8 at price 2 with a points base of 30. Giving back 2 cups therefore reads
    // 10|2|20|30: stock, price, amount and base.
    addGift(QStringLiteral("G1"), QStringLiteral("杯子"), QStringLiteral("8"), QStringLiteral("2"), QStringLiteral("30"));
    addExchange(QStringLiteral("2026-03-15"), QStringLiteral("1001"), QStringLiteral("G1"), "2", "60");
    open(Fduihuan1);
    // Cancel on the confirmation leaves the member at 40; Ok then gives the 60 points back once,
    // 40 + 60 = 100.
    user.answers = {ui::Answer::Cancel};
    click(list->SB33);
    EXPECT_EQ(points(QStringLiteral("1001")), QStringLiteral("40"));
    user.answers = {ui::Answer::Ok};
    click(list->SB33);
    EXPECT_EQ(points(QStringLiteral("1001")), QStringLiteral("100"));
    EXPECT_EQ(gift(QStringLiteral("G1")), QStringLiteral("10|2|20|30"));
    EXPECT_EQ(scalar(QStringLiteral("select shbj from duihuan")), QStringLiteral("未审核"));
    user.answers = {ui::Answer::Ok};
    list->N3->trigger();   // the popup's 反审核: asked first, then refused
    EXPECT_EQ(user.last().text, QStringLiteral("数据已经反审！"));
    EXPECT_EQ(user.last().caption, QStringLiteral("警告"));
    // The refused second reversal leaves the points at 100, not 160.
    EXPECT_EQ(points(QStringLiteral("1001")), QStringLiteral("100"));

    nextDialog<TFtjdui1>([this](TFtjdui1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("修改兑换赠品"));
        EXPECT_EQ(d->SAO->text(), QStringLiteral("xuan"));
        EXPECT_EQ((QStringList{d->Edit2->text(), d->Edit11->text(), d->Edit5->text(), d->Edit8->text(), d->Edit9->text()}),
                  (QStringList{"张三", "100", "杯子", "2", "60"}));
        // Raising the quantity to 3 takes 3 × 30 = 90 of the 100 points, leaving 10. It also takes
        // 3 of the 10 cups, leaving 7 worth 14 at price 2, and marks the row audited again.
        d->Edit8->setText(QStringLiteral("3"));
        click(d->BitBtn1);
    });
    click(list->SB55);
    EXPECT_EQ(points(QStringLiteral("1001")), QStringLiteral("10"));
    EXPECT_EQ(gift(QStringLiteral("G1")), QStringLiteral("7|2|14|30"));
    EXPECT_EQ(row(QStringLiteral("select shbj, sl, bcjf from duihuan")), QStringLiteral("已审核|3|90"));
    EXPECT_EQ((QStringList{panel(2), panel(4)}), (QStringList{"3", "90"}));
    // The row is 已审核 again after the modification, so a second 修改 is refused.
    click(list->SB55);
    EXPECT_EQ(user.last().text, QStringLiteral("审核数据不可修改，请先反审！"));
}

TEST_F(ExchangeList, ReversalWithoutTheMemberChangesNothingAndADeletedGiftComesBack)
{
    addMember(QStringLiteral("1001"), QStringLiteral("张三"), QStringLiteral("40"));
    // Card 9999 has no member row, and no gift row G1 exists at all.
    addExchange(QStringLiteral("2026-03-15"), QStringLiteral("9999"), QStringLiteral("G1"), "2", "60");
    addExchange(QStringLiteral("2026-03-15"), QStringLiteral("1001"), QStringLiteral("G1"), "2", "60");
    open(Fduihuan1);
    // The first row is the 9999 exchange; its reversal must be refused with no write to duihuan or
    // zp.
    DM1->AQduihuan1->First();
    user.answers = {ui::Answer::Ok};
    click(list->SB33);
    expectMessages({{QStringLiteral("确定要反审么？"), QStringLiteral("提示"), ui::Icon::Question},
                    {QStringLiteral("会员资料不存在，不可反审！"), QStringLiteral("警告"), ui::Icon::Warning}});
    EXPECT_EQ(count(QStringLiteral("duihuan"), QStringLiteral("shbj='未审核'")), 0);
    EXPECT_EQ(count(QStringLiteral("zp")), 0);
    // The last row is the member's exchange. Its reversal puts the 2 cups into a newly created
    // gift row with price and amount 0, and with name and unit taken from the exchange.
    DM1->AQduihuan1->Last();
    user.answers = {ui::Answer::Ok};
    click(list->SB33);
    EXPECT_EQ(gift(QStringLiteral("G1")), QStringLiteral("2|0|0|30"));
    EXPECT_EQ(row(QStringLiteral("select ppgg, dw from zp")), QStringLiteral("杯子|个"));
}

// The gift stock is the last write of an exchange and the row's mark the last of its reversal:
// when it cannot be stored the error is shown, nothing of the change is kept, and the list and
// the shared queries show what is stored.
TEST_F(ExchangeList, AnExchangeOrAReversalWhoseLastWriteFailsShowsTheErrorAndKeepsEverything)
{
    addMember(QStringLiteral("1001"), QStringLiteral("张三"), QStringLiteral("100"));
    addGift(QStringLiteral("G1"), QStringLiteral("杯子"), QStringLiteral("8"), QStringLiteral("2"), QStringLiteral("30"));
    addExchange(QStringLiteral("2026-03-15"), QStringLiteral("1001"), QStringLiteral("G1"), "1", "30");
    // Every update of zp now aborts, so the add below fails at its stock write.
    exec(QStringLiteral("create trigger refuse before update on zp begin select raise(abort, 'disk full'); end"));
    open(Fduihuan1);
    nextDialog<TFtjdui1>([this](TFtjdui1* d) {
        // Two cups at 30 would take 60 points; after the failure the dialog still shows the
        // member's 100.
        fill(d, QStringLiteral("1001"), QStringLiteral("G1"), QStringLiteral("2"));
        click(d->BitBtn1);
        EXPECT_EQ(d->Edit11->text(), QStringLiteral("100"));
        EXPECT_EQ(d->Edit8->text(), QStringLiteral("2"));   // the typed line stays for another try
        d->close();
    });
    click(list->SB44);
    // Only the error is shown on this path, with no question before it.
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.messages[0].icon, ui::Icon::Error);
    // Nothing of the add is kept: one exchange, totals 1 and 30, and 100 points both stored and in
    // the shared AQkh1.
    EXPECT_EQ(count(QStringLiteral("duihuan")), 1);
    EXPECT_EQ(DM1->AQduihuan1->RecordCount(), 1);
    EXPECT_EQ((QStringList{panel(2), panel(4)}), (QStringList{"1", "30"}));
    EXPECT_EQ(points(QStringLiteral("1001")), QStringLiteral("100"));
    EXPECT_EQ(DM1->AQkh1->FieldByName(QStringLiteral("zjf")).AsString(), QStringLiteral("100"));
    EXPECT_EQ(gift(QStringLiteral("G1")), QStringLiteral("8|2|0|30"));

    exec(QStringLiteral("drop trigger refuse"));
    // Now the exchange row's own update fails, which is the reversal's last write.
    exec(QStringLiteral("create trigger refuse before update on duihuan begin select raise(abort, 'disk full'); end"));
    user.answers = {ui::Answer::Ok};
    click(list->SB33);
    // The earlier error, the reversal's confirmation and the new error make three messages.
    ASSERT_EQ(user.messages.size(), 3u);
    EXPECT_EQ(user.messages[2].icon, ui::Icon::Error);
    EXPECT_EQ(points(QStringLiteral("1001")), QStringLiteral("100"));
    EXPECT_EQ(gift(QStringLiteral("G1")), QStringLiteral("8|2|0|30"));
    EXPECT_EQ(scalar(QStringLiteral("select shbj from duihuan")), QStringLiteral("已审核"));
    EXPECT_EQ(DM1->AQduihuan1->FieldByName(QStringLiteral("shbj")).AsString(), QStringLiteral("已审核"));
    EXPECT_EQ(DM1->AQkh1->FieldByName(QStringLiteral("zjf")).AsString(), QStringLiteral("100"));
    // The shared gift query still shows the stored stock of 8, so the 1 cup is not counted back.
    EXPECT_EQ(DM1->AQzp1->FieldByName(QStringLiteral("sl")).AsString(), QStringLiteral("8"));
}

// Another program reversed the exchange after this list read it: the reversal here is refused
// as already done, the points not given back twice, and the row is shown as stored.
TEST_F(ExchangeList, AnExchangeReversedElsewhereIsRefusedAsAlreadyReversed)
{
    addMember(QStringLiteral("1001"), QStringLiteral("张三"), QStringLiteral("100"));
    addGift(QStringLiteral("G1"), QStringLiteral("杯子"), QStringLiteral("8"), QStringLiteral("2"), QStringLiteral("30"));
    addExchange(QStringLiteral("2026-03-15"), QStringLiteral("1001"), QStringLiteral("G1"), "1", "30");
    open(Fduihuan1);
    // The other program reverses after the list has read the row and adds its 30 points back: 100
    // + 30 = 130.
    OtherProgram other;
    other.exec(QStringLiteral("update duihuan set shbj='未审核'"));
    other.exec(QStringLiteral("update kh set zjf=130 where bm='1001'"));
    user.answers = {ui::Answer::Ok};
    click(list->SB33);
    EXPECT_EQ(user.texts(), (QStringList{"确定要反审么？", "数据已经反审！"}));
    // The points stay at 130, not 160, because the refusal gives nothing back; the list row is
    // read again and shows 未审核.
    EXPECT_EQ(points(QStringLiteral("1001")), QStringLiteral("130"));
    EXPECT_EQ(DM1->AQduihuan1->FieldByName(QStringLiteral("shbj")).AsString(), QStringLiteral("未审核"));
}

// Another program reverses the exchange while this list's question stands: the reversal here,
// answered afterwards, gives nothing back again. When that program then modified the exchange
// (2 cups, 60 points taken again), that is not the exchange the operator confirmed giving back:
// the reversal is refused as changed elsewhere and the modified exchange stands.
TEST_F(ExchangeList, AReversalAnsweredAfterAnotherProgramReversedTheExchangeGivesNothingBackTwice)
{
    // Each case gives what the other program does while the question stands, the messages
    // expected, and then the stored points, gift and mark.
    const struct {
        const char* name;
        QStringList elsewhere, texts;
        QString points, gift, shbj;
    } cases[] = {
        {"reversed", {}, {"确定要反审么？", "数据已经反审！"}, "130", "9|2|18|30", "未审核"},
        {"reversed and modified",
         {"update duihuan set shbj='已审核', sl=2, bcjf=60", "update kh set zjf=zjf-60 where bm='1001'", "update zp set sl=sl-2, je=(sl-2)*jg"},
         {"确定要反审么？", "这条数据已被另一个程序或窗口修改或删除，本次操作没有保存。请重新查询后再试！"}, "70", "7|2|14|30", "已审核"},
    };
    addMember(QStringLiteral("1001"), QStringLiteral("张三"), QStringLiteral("100"));
    addGift(QStringLiteral("G1"), QStringLiteral("杯子"), QStringLiteral("8"), QStringLiteral("2"), QStringLiteral("30"));
    addExchange(QStringLiteral("2026-03-15"), QStringLiteral("1001"), QStringLiteral("G1"), "1", "30");
    open(Fduihuan1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same stored state: 100 points, 8 cups worth 16, and the
        // exchange of 1 cup for 30 points audited. FormShow then reads that state again.
        exec(QStringLiteral("update kh set zjf=100 where bm='1001'"));
        exec(QStringLiteral("update zp set sl=8, je=16"));
        exec(QStringLiteral("update duihuan set shbj='已审核', sl=1, bcjf=30"));
        list->FormShow();
        AnsweredWhileAnotherProgramWorks answering;
        answering.answers = {ui::Answer::Ok};
        // Runs while the confirmation is pending. The other program's reversal takes the points
        // from 100 to 130 and the cups from 8 to 9, worth 18.
        answering.meanwhile = [&c] {
            OtherProgram other;   // its reversal of the exchange
            other.exec(QStringLiteral("update duihuan set shbj='未审核'"));
            other.exec(QStringLiteral("update kh set zjf=zjf+30 where bm='1001'"));
            other.exec(QStringLiteral("update zp set sl=sl+1, je=(sl+1)*jg"));
            // In the second case 60 points are taken again (130 − 60 = 70) along with 2 cups. In
            // SQLite every expression in SET reads the old sl, so je = (9 − 2) × 2 = 14.
            for (const QString& sql : c.elsewhere)
                other.exec(sql);
        };
        click(list->SB33);
        EXPECT_EQ(answering.texts(), c.texts);
        EXPECT_EQ(points(QStringLiteral("1001")), c.points);
        EXPECT_EQ(gift(QStringLiteral("G1")), c.gift);
        EXPECT_EQ(scalar(QStringLiteral("select shbj from duihuan")), c.shbj);
        EXPECT_EQ(DM1->AQduihuan1->FieldByName(QStringLiteral("shbj")).AsString(), c.shbj);
    }
}

TEST_F(ExchangeList, DeletingKeepsThePointsTakenAndSumsAgain)
{
    addMember(QStringLiteral("1001"), QStringLiteral("张三"), QStringLiteral("40"));
    // Two exchanges of 60 and 30 points on the same day, for a member holding 40.
    addExchange(QStringLiteral("2026-03-15"), QStringLiteral("1001"), QStringLiteral("G1"), "2", "60");
    addExchange(QStringLiteral("2026-03-15"), QStringLiteral("1001"), QStringLiteral("G2"), "1", "30");
    open(Fduihuan1);
    DM1->AQduihuan1->First();
    user.answers = {ui::Answer::Ok};
    list->N2->trigger();
    EXPECT_EQ(user.last().text, QStringLiteral("确定要删除么？"));
    // Only the confirmed first row is gone. The member keeps 40 because the 60 taken are not
    // returned, and the panels sum only the remaining 1 cup and 30 points.
    EXPECT_EQ(count(QStringLiteral("duihuan")), 1);
    EXPECT_EQ(points(QStringLiteral("1001")), QStringLiteral("40"));
    EXPECT_EQ((QStringList{panel(2), panel(4)}), (QStringList{"1", "30"}));
}

TEST_F(ExchangeList, QueryBuildsItsConditionsAndSums)
{
    addExchange(QStringLiteral("2026-01-10"), QStringLiteral("1001"), QStringLiteral("G1"), "2", "60");
    addExchange(QStringLiteral("2026-03-10"), QStringLiteral("1002"), QStringLiteral("G1"), "1", "30", QStringLiteral("未审核"));
    open(Fduihuan1);
    // audit is the ComboBox1 index and texts fill card, code, name and employee in that order, as
    // the SQL below shows. dated turns on the date range.
    const auto query = [this](int audit, const QStringList& texts, bool dated) {
        nextDialog<TFcxdui1>([=](TFcxdui1* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("按条件查询"));
            EXPECT_EQ(d->focusWidget(), d->Edit1);
            EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("全部"));
            // The start date shows 2026-02-15, and the range ends on the list's date, 2026-03-15.
            EXPECT_EQ(d->DateTimePicker1->date(), QDate(2026, 2, 15));
            d->ComboBox1->setCurrentIndex(audit);
            QLineEdit* edits[] = {d->Edit4, d->Edit1, d->Edit2, d->Edit3};
            for (int i = 0; i < 4; ++i)
                edits[i]->setText(texts[i]);
            d->CheckBox1->setChecked(dated);
            QTest::keyClick(d->Edit3, Qt::Key_Return);   // Enter in the employee field queries
        });
        click(list->SB77);
    };
    query(0, {"", "", "", ""}, false);   // every exchange of every date
    EXPECT_EQ(DM1->AQduihuan1->RecordCount(), 2);
    EXPECT_EQ((QStringList{panel(2), panel(4)}), (QStringList{"3", "90"}));
    // Index 1 selects 未审核. Only the 2026-03-10 exchange is both 未审核 and inside the range, so one
    // row of 1 cup and 30 points remains.
    query(1, {"100", "G", "杯", "李"}, true);
    EXPECT_EQ(DM1->AQduihuan1->SQL.Text(),
              QStringLiteral("SELECT * FROM duihuan\nwhere hybm like '%100%'\nand txm like '%G%'\nand ppgg like '%杯%'\n"
                             "and jsr like '%李%'\nand shbj='未审核'\nand rq>='2026-02-15'and rq<='2026-03-15'\norder by id"));
    EXPECT_EQ(DM1->AQduihuan1->RecordCount(), 1);
    EXPECT_EQ((QStringList{panel(2), panel(4)}), (QStringList{"1", "30"}));
}

TEST_F(ExchangeList, PrintsTheShownExchangesWithTheQuantityTotal)
{
    addExchange(QStringLiteral("2026-03-15"), QStringLiteral("1001"), QStringLiteral("G1"), "2", "60");
    addExchange(QStringLiteral("2026-03-15"), QStringLiteral("1002"), QStringLiteral("G2"), "1.5", "45");
    open(Fduihuan1);
    // The print covers the rows the list shows, and its total line sums the quantities 2 + 1.5.
    const auto pages = printPages(list->SB88);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].rows(), (QStringList{"测试商店兑换赠品明细表", "日期 编码 赠品名称 单位 数量 会员卡号 会员姓名",
                                            "2026-03-15 G1 杯子 个 2 1001 张三", "2026-03-15 G2 杯子 个 1.5 1002 张三",
                                            "总计 3.5", "（1"}));
}

// 反审 of an exchange saved under an earlier date, then again (refused): the list keeps the row
// it showed, and 修改 opens it.
TEST_F(ExchangeList, ARefusedSecondReversalKeepsTheRowsTheListShowed)
{
    addMember(QStringLiteral("1001"), QStringLiteral("张三"), QStringLiteral("100"));
    addGift(QStringLiteral("G1"), QStringLiteral("杯子"), QStringLiteral("8"), QStringLiteral("2"), QStringLiteral("30"));
    open(Fduihuan1);
    nextDialog<TFtjdui1>([this](TFtjdui1* d) {
        fill(d, QStringLiteral("1001"), QStringLiteral("G1"), QStringLiteral("2"));
        // A date earlier than the list's 2026-03-15, so today's query would not bring this row
        // back.
        d->DateTimePicker1->setDate(QDate(2026, 3, 10));
        // Stores 2 cups for 60 points, taking the member from 100 to 40.
        click(d->BitBtn1);
        click(d->BitBtn2);
    });
    click(list->SB44);
    ASSERT_EQ(DM1->AQduihuan1->RecordCount(), 1);
    // Two Ok answers: the first reversal gives the 60 back, reaching 100, and the second is
    // refused after its question.
    user.answers = {ui::Answer::Ok, ui::Answer::Ok};
    click(list->SB33);
    click(list->SB33);
    EXPECT_EQ(user.texts(), (QStringList{"确定要反审么？", "确定要反审么？", "数据已经反审！"}));
    EXPECT_EQ(points(QStringLiteral("1001")), QStringLiteral("100"));
    EXPECT_EQ(DM1->AQduihuan1->RecordCount(), 1);
    EXPECT_EQ(list->DBGrid1->model()->rowCount(), 1);
    EXPECT_EQ((QStringList{panel(2), panel(4)}), (QStringList{"2", "60"}));
    nextDialog<TFtjdui1>([](TFtjdui1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("修改兑换赠品"));
        EXPECT_EQ(d->DateTimePicker1->date(), QDate(2026, 3, 10));
        d->close();
    });
    // 修改 on the 未审核 row opens the dialog on the 2026-03-10 exchange; closing it adds no message.
    click(list->SB55);
    EXPECT_EQ(user.texts().size(), 3);
}
