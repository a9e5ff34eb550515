#include "OtherProgram.h"
#include "lists_fixture.h"
#include "reports/SalesDocument.h"
#include "sales/Checkout.h"
#include "sales/SalesEntry.h"
#include "sales/TicketBrowser.h"
#include "sales/TicketList.h"
#include "sales/TicketListQuery.h"

namespace {

// Today's posted tickets: a member's sale, a walk-in sale and a refund on a card that two
// members hold; and one of yesterday. The ticket list is opened on them.
class TicketBrowser : public SalesListFixture<TFxsgl1> {
protected:
    const QString Member = "XS202603150001";
    const QString WalkIn = "XS202603150002";
    const QString Refund = "XS202603150003";

    void SetUp() override
    {
        SalesListFixture::SetUp();
        Fdyxsd1 = new TFdyxsd1;
        exec("update danwei set dybz1='谢谢惠顾', dybz2='欢迎再来'");
        insert("kh", {{"bm", "8001"}, {"mc", "王五"}, {"ztbj", "可用"}, {"dj", "金卡"}, {"zk", "0.9"}, {"lxdz", "东街1号"},
                      {"lxdh", "5551234"}, {"zjf", "100"}, {"zxf", "500"}});
        insert("kh", {{"bm", "7777"}, {"mc", "甲"}, {"dj", "银卡"}, {"zk", "0.8"}});
        insert("kh", {{"bm", "7777"}, {"mc", "乙"}, {"dj", "银卡"}, {"zk", "0.8"}});
        addTicket(Member, "8001", "王五", "3", "50", "10", "送货上门");
        addTicketLine(Member, "A", "2", "10", "20");
        addTicketLine(Member, "B", "1", "30", "30");
        addTicket(WalkIn, "0", "无卡顾客", "1", "10", "0");
        addTicketLine(WalkIn, "A", "1", "10", "10");
        addTicket(Refund, "7777", "赵六", "-2", "-40", "-8");
        addTicketLine(Refund, "A", "-1", "10", "-10");
        addTicketLine(Refund, "B", "-1", "30", "-30");
        addTicket("XS202603140001", "8001", "王五", "1", "10", "1", "", "2026-03-14");
        addTicketLine("XS202603140001", "A", "1", "10", "10");
    }
    void TearDown() override
    {
        delete Fllxsd1;
        delete counter.data();
        delete Fdyxsd1;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SalesListFixture::TearDown();
    }
    void addTicket(const QString& dh, const QString& card, const QString& name, const QString& hjsl, const QString& hjje,
                   const QString& bcjf, const QString& bz = "", const QString& rq = "2026-03-15")
    {
        insert("xsglz", {{"dh", dh}, {"shbj", "已审核"}, {"hybm", card}, {"hymc", name}, {"hjsl", hjsl}, {"hjje", hjje},
                         {"bcjf", bcjf}, {"rq", rq}, {"kdrq", rq}, {"jsr", "张三"}, {"zhidan", "收银员"}, {"bz", bz}});
    }
    void addTicketLine(const QString& dh, const QString& txm, const QString& sl, const QString& jg, const QString& je)
    {
        insert("xsglc", {{"dh", dh}, {"bj", "yz"}, {"txm", txm}, {"ppgg", "商品" + txm}, {"dw", "个"}, {"sl", sl}, {"jg", jg},
                         {"je", je}, {"cbjg", "5"}});
    }

    // The user double-clicks the list's row to browse its ticket.
    TFllxsd1* browseRow(int row)
    {
        QWidget* cells = list->DBGrid1->viewport();
        const QPoint at = list->DBGrid1->visualRect(list->DBGrid1->model()->index(row, 1)).center();
        QTest::mouseClick(cells, Qt::LeftButton, {}, at);
        QTest::mouseDClick(cells, Qt::LeftButton, {}, at);
        return Fllxsd1;
    }
    // The browser's ticket number, its buttons 首单 前单 后单 尾单 (1 enabled, 0 not) and the
    // list's current row.
    QString where() const
    {
        QString buttons;
        for (QPushButton* b : {Fllxsd1->BB1, Fllxsd1->BB2, Fllxsd1->BB3, Fllxsd1->BB4})
            buttons += b->isEnabled() ? '1' : '0';
        return Fllxsd1->dh->text() + ' ' + buttons + " row " + QString::number(list->DBGrid1->currentIndex().row());
    }
    // The header as shown, field by field in screen order, then the totals panels.
    std::string header() const
    {
        QStringList shown;
        for (QLineEdit* e : {Fllxsd1->dh, Fllxsd1->rq, Fllxsd1->jsr, Fllxsd1->hybm, Fllxsd1->hymc, Fllxsd1->ztbj, Fllxsd1->dj,
                             Fllxsd1->zk, Fllxsd1->dhdz, Fllxsd1->bcjf, Fllxsd1->bz})
            shown << e->text();
        shown << Fllxsd1->StatusBar1->panelText(2) << Fllxsd1->StatusBar1->panelText(4);
        return (Fllxsd1->shbj->text() + ": " + shown.join('|')).toStdString();
    }
    QStringList lines() const
    {
        QStringList out;
        Query* q = Fllxsd1->DBGrid1->dataSet();
        for (int row = 0; q->Active() && row < q->RecordCount(); ++row) {
            QStringList cells;
            for (const char* f : {"txm", "ppgg", "dw", "sl", "jg", "je"})
                cells << q->displayText(row, q->fieldIndex(f));
            const QColor font = qvariant_cast<QColor>(Fllxsd1->DBGrid1->model()->index(row, 0).data(Qt::ForegroundRole));
            out << cells.join(' ') + (font == QColor(255, 0, 0) ? " red" : "");
        }
        return out;
    }
    QColor markColour() const { return Fllxsd1->shbj->palette().color(QPalette::WindowText); }
    void previewPrint()
    {
        pages.clear();
        capturePreview();
        QTest::mouseClick(Fllxsd1->BB5, Qt::LeftButton);
    }

    // The counter, open on a new ticket, with goods to ring up.
    TFtjxsd1* openCounter()
    {
        exec("insert into sp(txm, ppgg, dw, lb, ztbj, xj, kcjg, jfjs, kcsl) values"
             "('C1', '茶杯', '个', '茶具', '不打折', 12.34, 6, 1, 10), ('C2', '茶壶', '个', '茶具', '不打折', 20, 15, 1, 10)");
        counter = Ftjxsd1 = new TFtjxsd1;
        counter->show();
        activate(counter);
        counter->jsr->setText("小张");
        return counter;
    }
    void activate(QWidget* window)
    {
        QApplication::setActiveWindow(window);
        window->activateWindow();
    }
    void ringUp(const QString& code)
    {
        counter->txm->setFocus();
        QTest::keyClicks(counter->txm, code);
        QTest::keyClick(counter->txm, Qt::Key_Return);
    }
    // F7 on the counter, paid in full, nothing printed.
    void checkOut()
    {
        user.modalSteps.push_back([](QDialog* d) {
            auto* checkout = dynamic_cast<TFzhaoling1*>(d);
            EXPECT_NE(checkout, nullptr) << d->metaObject()->className();
            if (checkout) {
                checkout->CheckBox1->setChecked(false);
                checkout->SpeedButton1->click();
                checkout->BitBtn1->click();
            }
            return 0;
        });
        QTest::keyClick(counter->txm, Qt::Key_F7);
    }

    QPointer<TFtjxsd1> counter;
};

TEST_F(TicketBrowser, ShowsTheListsTicketAndStepsThroughTheListWhichFollows)
{
    open(Fxsgl1);
    ASSERT_NE(browseRow(1), nullptr);
    EXPECT_EQ(Fllxsd1->windowTitle(), "浏览销售出库单");
    EXPECT_EQ(QStringList({Fllxsd1->ST1->text(), Fllxsd1->Label1->text()}), QStringList({"浏览", "销售出库单"}));
    // The walk-in card names the walk-in customer: her card in use, the walk-in level, full price.
    EXPECT_EQ(header(), ("已审核: " + WalkIn + "|2026-03-15|张三|0|无卡顾客|可用|无卡顾客|1||0||1|10").toStdString());
    EXPECT_EQ(markColour(), list->palette().color(QPalette::WindowText));
    EXPECT_EQ(DM1->AQxsc1->SQL.Text(), "SELECT *FROM xsglc\nwhere dh='" + WalkIn + "'\nand bj<>'dz'\norder by id");
    EXPECT_EQ(lines(), QStringList({"A 商品A 个 1 10 10"}));
    EXPECT_EQ(Fllxsd1->StatusBar1->panelText(0), "合计");
    EXPECT_EQ(where(), WalkIn + " 1111 row 1");

    struct Step {
        QPushButton* button;
        QString after;
    };
    const std::vector<Step> steps{
        {Fllxsd1->BB3, Refund + " 1111 row 2"},
        {Fllxsd1->BB3, Refund + " 1100 row 2"},   // past the last: stays, 后单 and 尾单 off
        {Fllxsd1->BB1, Member + " 0011 row 0"},
        {Fllxsd1->BB4, Refund + " 1100 row 2"},
        {Fllxsd1->BB2, WalkIn + " 1111 row 1"},
        {Fllxsd1->BB2, Member + " 1111 row 0"},
        {Fllxsd1->BB2, Member + " 0011 row 0"},   // before the first: 首单 and 前单 off
    };
    for (const Step& s : steps) {
        QTest::mouseClick(s.button, Qt::LeftButton);
        EXPECT_EQ(where(), s.after) << s.button->text().toStdString();
    }
    EXPECT_EQ(header(), ("已审核: " + Member + "|2026-03-15|张三|8001|王五|可用|金卡|0.9|东街1号5551234|10|送货上门|3|50").toStdString());
    EXPECT_EQ(lines(), QStringList({"A 商品A 个 2 10 20", "B 商品B 个 1 30 30"}));

    QTest::mouseClick(Fllxsd1->BB4, Qt::LeftButton);
    // A card two members hold names neither: the ticket's own name, no level, full price.
    EXPECT_EQ(header(), ("已审核: " + Refund + "|2026-03-15|张三|7777|赵六|||1||-8||-2|-40").toStdString());
    EXPECT_EQ(lines(), QStringList({"A 商品A 个 -1 10 -10 red", "B 商品B 个 -1 30 -30 red"}));
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(" | ").toStdString();
}

// By keys alone: Tab from 单号 through the header and out of the lines to the buttons, Space
// and Enter on the move buttons. A move button that stops at either end hands the keyboard to
// the step back, so that the next key moves again and never prints; Enter on 关闭 closes.
TEST_F(TicketBrowser, TabSpaceAndEnterAloneGoFromTheNumberThroughTheTicketsToClose)
{
    open(Fxsgl1);
    browseRow(1);
    activate(Fllxsd1);
    const auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
    ASSERT_EQ(focused(), "dh");
    QStringList passed;
    while (focused() != "BB1" && passed.size() < 20) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        passed << focused();
    }
    ASSERT_EQ(passed.join(' ').toStdString(), "rq jsr hybm hymc ztbj dj zk dhdz bcjf bz DBGrid1 BB1");

    const struct {
        Qt::Key key;
        QString after;   // the ticket shown, 首单 前单 后单 尾单 enabled, the list's row, the keyboard's button
    } keys[] = {
        {Qt::Key_Return, "XS202603150001 0011 row 0 BB3"},   // 首单 at the first: 后单 takes the keyboard
        {Qt::Key_Space, "XS202603150002 1111 row 1 BB3"},
        {Qt::Key_Space, "XS202603150003 1111 row 2 BB3"},
        {Qt::Key_Space, "XS202603150003 1100 row 2 BB2"},    // past the last: 前单
        {Qt::Key_Space, "XS202603150002 1111 row 1 BB2"},
        {Qt::Key_Return, "XS202603150001 1111 row 0 BB2"},
        {Qt::Key_Space, "XS202603150001 0011 row 0 BB3"},    // before the first: 后单
        {Qt::Key_Tab, "XS202603150001 0011 row 0 BB4"},
        {Qt::Key_Space, "XS202603150003 1100 row 2 BB2"},    // 尾单 at the last: 前单
        {Qt::Key_Tab, "XS202603150003 1100 row 2 BB5"},
        {Qt::Key_Tab, "XS202603150003 1100 row 2 BB6"},
    };
    for (const auto& k : keys) {
        QTest::keyClick(Fllxsd1->focusWidget(), k.key);
        ASSERT_NE(Fllxsd1, nullptr) << "closed by " << QKeySequence(k.key).toString().toStdString();
        EXPECT_EQ((where() + ' ' + focused()).toStdString(), k.after.toStdString()) << QKeySequence(k.key).toString().toStdString();
    }
    QTest::keyClick(Fllxsd1->focusWidget(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Fllxsd1, nullptr);
    // A print preview on the way would have come as a modal run nobody scripted.
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(" | ").toStdString();
}

TEST_F(TicketBrowser, PrintsTheShownTicketAsTheSalesDocumentSignedByWhoeverIsLoggedIn)
{
    open(Fxsgl1);
    browseRow(0);
    previewPrint();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].rows().join(" / ").toStdString(),
              ("测试商店销售单 / 单号: " + Member + " 日期: 2026-03-15 / 顾客: 王五  东街1号5551234 备注: 送货上门 / "
               "商品名称 单位 数  量 单  价 金  额 / 商品A 个 2 10 20 / 商品B 个 1 30 30 / 合计: (大写)伍拾圆整 3 ￥50 / "
               "业务: 张三 制单: " + Schema::Administrator + " / 谢谢惠顾 欢迎再来").toStdString());
    EXPECT_EQ(Fdyxsd1->QuickRep1->ReportTitle, "打印预览");

    QTest::mouseClick(Fllxsd1->BB4, Qt::LeftButton);
    previewPrint();
    ASSERT_EQ(pages.size(), 1u);
    const QStringList refund = pages[0].rows();
    EXPECT_TRUE(refund.contains("合计: (大写)肆拾圆整(退) -2 ￥-40")) << refund.join(" / ").toStdString();
    EXPECT_TRUE(refund.contains("顾客: 赵六   备注:")) << refund.join(" / ").toStdString();
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(" | ").toStdString();
}

TEST_F(TicketBrowser, RefusesWithoutTicketsAndWithoutItsQueries)
{
    open(Fxsgl1);
    DM1->AQxsz1->Close();
    QTest::mouseClick(list->SB55, Qt::LeftButton);
    inDialog<TFcxxsd1>([](TFcxxsd1* d) {
        d->Edit1->setText("无此单");
        d->BitBtn1->click();
    });
    QTest::mouseClick(list->SB77, Qt::LeftButton);
    QTest::mouseClick(list->SB55, Qt::LeftButton);
    expectMessages({{"数据表未打开，请先查询！", "警告"}, {"没有单据可查单，请先查询！", "警告"}});
    EXPECT_EQ(Fllxsd1, nullptr);

    user.messages.clear();
    inDialog<TFcxxsd1>([](TFcxxsd1* d) { d->BitBtn1->click(); });
    QTest::mouseClick(list->SB77, Qt::LeftButton);   // every ticket, by id
    browseRow(0);
    // Deleting a ticket on the list closes the lines: the browser can neither move nor print.
    user.answers = {ui::Answer::Ok};
    QTest::mouseClick(list->SB66, Qt::LeftButton);
    QTest::mouseClick(Fllxsd1->BB3, Qt::LeftButton);
    QTest::mouseClick(Fllxsd1->BB5, Qt::LeftButton);
    // Browsing again opens the lines again; a closed list stops the moves.
    browseRow(0);
    EXPECT_EQ(Fllxsd1->dh->text(), WalkIn);
    DM1->AQxsz1->Close();
    QTest::mouseClick(Fllxsd1->BB1, Qt::LeftButton);
    expectMessages({{"确定要删除此单据么？\r提醒：同时删除与本单对应的明细和欠款！", "提示"},
                    {"数据表未打开，关闭窗口后重新打开！", "警告"},
                    {"销售数据未打开，关闭窗口后重新打开！", "警告"},
                    {"数据表未打开，关闭窗口后重新打开！", "警告"}});
    EXPECT_EQ(Fllxsd1->dh->text(), WalkIn);
}

// A query that leaves the list without tickets leaves the browser none to show or print.
TEST_F(TicketBrowser, ShowsAndPrintsNoTicketOnceTheListHoldsNone)
{
    open(Fxsgl1);
    browseRow(0);
    inDialog<TFcxxsd1>([](TFcxxsd1* d) {
        d->Edit1->setText("无此单");
        d->BitBtn1->click();
    });
    QTest::mouseClick(list->SB77, Qt::LeftButton);
    QTest::mouseClick(Fllxsd1->BB1, Qt::LeftButton);
    EXPECT_EQ(header(), ": ||||||||||||");
    EXPECT_EQ(lines(), QStringList());
    previewPrint();
    ASSERT_EQ(pages.size(), 1u);
    const QString printed = pages[0].rows().join(" / ");
    EXPECT_FALSE(printed.contains(Member) || printed.contains("商品A")) << printed.toStdString();
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(" | ").toStdString();
}

TEST_F(TicketBrowser, BrowsingAgainBringsTheOneBrowserForwardOnTheNewCurrentTicket)
{
    open(Fxsgl1);
    TFllxsd1* first = browseRow(0);
    user.answers = {ui::Answer::Ok};
    QTest::mouseClick(list->SB44, Qt::LeftButton);   // reversed: the browser shows its lines still
    EXPECT_EQ(lines().size(), 2);
    browseRow(0);
    EXPECT_EQ(Fllxsd1, first);
    EXPECT_EQ(Fllxsd1->shbj->text(), "未审核");
    EXPECT_EQ(markColour(), QColor(255, 0, 0));
    browseRow(1);
    EXPECT_EQ(Fllxsd1, first);
    EXPECT_EQ(Fllxsd1->dh->text(), WalkIn);
    EXPECT_NE(markColour(), QColor(255, 0, 0));
    const auto browsers = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(browsers.begin(), browsers.end(), [](QWidget* w) { return qobject_cast<TFllxsd1*>(w); }), 1);
}

TEST_F(TicketBrowser, EscClosesItAndTheLinesItShowed)
{
    open(Fxsgl1);
    browseRow(0);
    QTest::mouseClick(Fllxsd1->BB3, Qt::LeftButton);
    QPointer<TFllxsd1> browser = Fllxsd1;
    QTest::keyClick(Fllxsd1->DBGrid1, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(browser.isNull());
    EXPECT_EQ(Fllxsd1, nullptr);
    EXPECT_FALSE(DM1->AQxsc1->Active());
    browseRow(1);
    QTest::mouseClick(Fllxsd1->BB6, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Fllxsd1, nullptr);
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(" | ").toStdString();
}

// The counter and the browser show their tickets on one lines query: each shows its own
// ticket's lines again when it becomes active, and a counter holding a ticket checks out
// exactly its own lines after the browser moved and closed.
TEST_F(TicketBrowser, TheCounterAndTheBrowserEachKeepToTheirOwnTicketsLines)
{
    openCounter();
    const QString sale = counter->dh->text();
    ringUp("C1");
    ringUp("C2");
    open(Fxsgl1);
    browseRow(0);
    QTest::mouseClick(Fllxsd1->BB3, Qt::LeftButton);
    activate(counter);
    EXPECT_EQ(counter->E1->text() + "/" + counter->E2->text(), "2/32.34");
    activate(Fllxsd1);
    EXPECT_EQ(lines(), QStringList({"A 商品A 个 1 10 10"}));
    previewPrint();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].rows().contains("商品A 个 1 10 10")) << pages[0].rows().join(" / ").toStdString();
    EXPECT_FALSE(pages[0].rows().join(' ').contains("茶杯"));

    QTest::mouseClick(Fllxsd1->BB4, Qt::LeftButton);
    QTest::keyClick(Fllxsd1->DBGrid1, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(DM1->AQxsc1->Active());
    activate(counter);
    checkOut();
    EXPECT_EQ(scalar("select group_concat(txm||' '||sl, ', ') from (select txm, sl from xsfx where dh='" + sale + "' order by id)"),
              "C1 1.0, C2 1.0");
    EXPECT_EQ(count("xsfx"), 2);
    EXPECT_EQ(count("xsglc", "dh='" + sale + "' and bj='yz'"), 2);
    EXPECT_EQ(count("xsglc"), 8);   // the other tickets keep their lines
    EXPECT_EQ(scalar("select kcsl from sp where txm='C1'"), "9");
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(" | ").toStdString();
}

// The checkout charged the total rounded to one decimal (12.3 of 12.34); its reversal takes
// back exactly that much of the member's spending.
TEST_F(TicketBrowser, ReversingACheckedOutTicketTakesBackTheSpendingThePostingAdded)
{
    openCounter();
    const QString sale = counter->dh->text();
    counter->hybm->setText("8001");
    ringUp("C1");
    checkOut();
    EXPECT_EQ(scalar("select zjf||' '||zxf from kh where bm='8001'"), "112.34 512.3");
    open(Fxsgl1);
    DM1->AQxsz1->Last();
    ASSERT_EQ(DM1->AQxsz1->FieldByName("dh").AsString(), sale);
    user.answers = {ui::Answer::Ok};
    QTest::mouseClick(list->SB44, Qt::LeftButton);
    EXPECT_EQ(scalar("select zjf||' '||zxf from kh where bm='8001'"), "100.0 500.0");
}


// The ticket's number is on another counter's screen too (taken there before this ticket was
// stored, or the ticket taken up again there), with a line not stored yet: it is no part of
// the ticket browsed, reversed or deleted here.
TEST_F(TicketBrowser, AnotherCountersUnstoredLineUnderTheNumberIsNoPartOfTheTicket)
{
    OtherProgram counterThere;
    counterThere.exec("insert into xsglc(dh,bj,txm,ppgg,dw,sl,jg,je,cbjg) values('" + Member + "','dz','C','商品C','个',4,10,40,5)");
    open(Fxsgl1);
    browseRow(0);
    EXPECT_EQ(lines(), QStringList({"A 商品A 个 2 10 20", "B 商品B 个 1 30 30"}));
    user.answers = {ui::Answer::Ok, ui::Answer::Ok};
    click(list->SB44);   // reversal: the sold goods come back into stock
    EXPECT_EQ(rows("select txm, kcsl from sp order by txm"), QStringList({"A / 2", "B / 1"}));
    activate(Fllxsd1);
    EXPECT_EQ(lines(), QStringList({"A 商品A 个 2 10 20", "B 商品B 个 1 30 30"}));
    click(list->SB66);   // deletion
    EXPECT_EQ(rows("select dh, bj, txm from xsglc where dh='" + Member + "'"), QStringList({Member + " / dz / C"}));
    expectMessages({{"确定要反审此单据么？", "提示"}, {"确定要删除此单据么？\r提醒：同时删除与本单对应的明细和欠款！", "提示"}});
}

}

namespace {

// Another counter works on the file while the browser steps through the list: the ticket
// stepped to is shown, header and lines alike, as the file holds it now, so that the print
// never puts the totals of a ticket as it was under the lines it has now.
TEST_F(TicketBrowser, StepsToATicketAsTheFileHoldsItNowWhileAnotherCounterWorks)
{
    open(Fxsgl1);
    ASSERT_NE(browseRow(1), nullptr);
    OtherProgram other;
    // The member's ticket reversed, a line added and checked out again; the walk-in one deleted.
    other.exec("update xsglz set hjsl=4, hjje=60, bcjf=12 where dh='" + Member + "'");
    other.exec("insert into xsglc(dh, bj, txm, ppgg, dw, sl, jg, je, cbjg) values('" + Member + "', 'yz', 'C', '商品C', '个', 1, 10, 10, 5)");
    other.exec("delete from xsglc where dh='" + WalkIn + "'");
    other.exec("delete from xsglz where dh='" + WalkIn + "'");

    QTest::mouseClick(Fllxsd1->BB1, Qt::LeftButton);
    EXPECT_EQ(header(), ("已审核: " + Member + "|2026-03-15|张三|8001|王五|可用|金卡|0.9|东街1号5551234|12|送货上门|4|60").toStdString());
    EXPECT_EQ(lines(), QStringList({"A 商品A 个 2 10 20", "B 商品B 个 1 30 30", "C 商品C 个 1 10 10"}));
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(" | ").toStdString();

    // The deleted ticket is stepped past with the error that says so.
    QTest::mouseClick(Fllxsd1->BB3, Qt::LeftButton);
    ASSERT_FALSE(user.messages.empty());
    EXPECT_EQ(user.last().icon, ui::Icon::Error);
    EXPECT_EQ(Fllxsd1->dh->text(), Refund);
    EXPECT_EQ(lines(), QStringList({"A 商品A 个 -1 10 -10 red", "B 商品B 个 -1 30 -30 red"}));
    EXPECT_EQ(DM1->AQxsz1->RecordCount(), 2);
}

}
