// The till worked with the keyboard and a barcode scanner alone, in the main window among
// other child windows: every key goes where the focus is, as on the shop's display, and no
// test puts the focus anywhere itself.
#include "ChooserKeys.h"
#include "MainWindowFixture.h"
#include "masterdata/EmployeePicker.h"
#include "masterdata/MemberPicker.h"
#include "platform/types/Clock.h"
#include "sales/Checkout.h"
#include "sales/ExchangeDialog.h"
#include "sales/ExchangeList.h"
#include "sales/LineEditor.h"
#include "sales/SalesEntry.h"
#include "sales/SuspendedTickets.h"
#include "sales/TicketGoodsPicker.h"
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

const QString Cup = QStringLiteral("6901234500042");

class TillKeyboard : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Clock::set(QDateTime(QDate(2026, 3, 7), QTime(10, 0)));
        exec("insert into sp(txm, ppgg, dw, lb, ztbj, xj, kcjg, jfjs, kcsl) values('" + Cup + "', '茶杯', '个', '茶具', '打折', 10, 6, 1, 10)");
        exec("insert into yg(xm) values('小张')");
        exec("insert into kh(bm, mc, dj, zk, zjf, ztbj) values('88000001', '王芳', '金卡', 0.8, 120, '可用')");
        showMainFor(Schema::Administrator);
        QApplication::setActiveWindow(main);
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        Clock::set({});
    }

    // Keys go to the widget that has the focus, as the keyboard's and the scanner's do.
    QWidget* focus()
    {
        QWidget* w = QApplication::focusWidget();
        EXPECT_NE(w, nullptr) << "no field has the keyboard";
        return w ? w : main.data();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(focus(), key, modifiers); }
    void type(const QString& text) { QTest::keyClicks(focus(), text); }
    void scan(const QString& code)
    {
        type(code);
        press(Qt::Key_Return);
    }
    void menu(const char* item) { main->findChild<QAction*>(QLatin1String(item))->trigger(); }
    QWidget* activeChild() { return ui::ChildForm::area()->activeSubWindow()->widget(); }

    // The till opened from the menu, the salesperson chosen in the picker that Enter opens,
    // and on with Enter past the walk-in card to the goods code.
    void openTill()
    {
        menu("N302");
        ASSERT_NE(Ftjxsd1, nullptr);
        user.inDialog<TFyg2>([](TFyg2* picker) { picker->xuan->click(); });
        press(Qt::Key_Return);
        ASSERT_EQ(Ftjxsd1->jsr->text(), "小张");
        ASSERT_EQ(focus(), Ftjxsd1->jsr);
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        ASSERT_EQ(focus(), Ftjxsd1->txm);
    }
};

TEST_F(TillKeyboard, ARefusedScanIsSelectedSoThatTheNextScanReplacesIt)
{
    openTill();
    scan("6901234599999");
    EXPECT_EQ(user.last().text, "商品不可为空！");
    scan(Cup);
    EXPECT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(rows("select txm from xsglc"), QStringList{Cup});
    EXPECT_EQ(focus(), Ftjxsd1->txm);
    EXPECT_EQ(Ftjxsd1->txm->text(), "");
}

TEST_F(TillKeyboard, ClosingAChildWindowGivesTheKeyboardBackToTheOneUsedBefore)
{
    menu("N806");   // the navigation chart: the child window created first
    openTill();
    press(Qt::Key_Return);   // an empty code: the goods picker
    ASSERT_NE(Fsp3, nullptr);
    press(Qt::Key_Escape);
    EXPECT_EQ(activeChild(), Ftjxsd1);
    scan(Cup);
    EXPECT_EQ(count("xsglc", "txm='" + Cup + "' and bj='dz'"), 1);

    menu("N201");   // a list that knows nothing of the till
    ASSERT_NE(activeChild(), Ftjxsd1);
    press(Qt::Key_Escape);
    EXPECT_EQ(activeChild(), Ftjxsd1);
    scan(Cup);
    EXPECT_EQ(count("xsglc", "txm='" + Cup + "' and bj='dz'"), 2);
}

TEST_F(TillKeyboard, EveryDialogOfTheTillGivesTheKeyboardBackToTheGoodsCode)
{
    openTill();
    scan(Cup);
    const struct {
        Qt::Key key;
        std::function<void()> script;
    } dialogs[] = {
        {Qt::Key_F11, [this] { user.inDialog<TFxgxsmx1>([this](TFxgxsmx1*) { press(Qt::Key_Escape); }); }},
        {Qt::Key_F5, [this] {
             user.inDialog<TFxzxs1>([this](TFxzxs1* chooser) {
                 // A ticket number and a code show whole.
                 EXPECT_GE(chooser->DBGrid1->columnWidth(1), chooser->DBGrid1->fontMetrics().horizontalAdvance("XS202603070001"));
                 press(Qt::Key_Escape);
             });
         }},
        {Qt::Key_F7, [this] { user.inDialog<TFzhaoling1>([this](TFzhaoling1*) { press(Qt::Key_Escape); }); }},
    };
    for (const auto& d : dialogs) {
        d.script();
        press(d.key);
        EXPECT_EQ(focus(), Ftjxsd1->txm) << d.key;
        EXPECT_TRUE(user.modalSteps.empty());
    }
    EXPECT_GE(Ftjxsd1->DBGrid1->columnWidth(0), Ftjxsd1->DBGrid1->fontMetrics().horizontalAdvance(Cup));
}

TEST_F(TillKeyboard, AMemberCardScannedAfterAStoredTicketReplacesTheWalkInCard)
{
    openTill();
    for (Qt::Key store : {Qt::Key_F8, Qt::Key_F7}) {
        scan(Cup);
        // At the checkout the payment is typed over the "0" (Ctrl+A), then 付清 is reached by
        // Tab and pressed with Enter, and Enter back in the payment confirms.
        if (store == Qt::Key_F7)
            user.inDialog<TFzhaoling1>([this](TFzhaoling1* d) {
                press(Qt::Key_A, Qt::ControlModifier);
                type("5");
                EXPECT_EQ(d->zhifu->text(), "5");
                press(Qt::Key_Tab);
                ASSERT_EQ(focus(), d->SpeedButton1);
                press(Qt::Key_Return);
                EXPECT_EQ(d->zhifu->text(), d->yse->text());
                press(Qt::Key_Tab, Qt::ShiftModifier);
                press(Qt::Key_Return);
            });
        press(store);
        ASSERT_EQ(focus(), Ftjxsd1->hybm) << store;
        scan("88000001");
        EXPECT_EQ(Ftjxsd1->hymc->text(), "王芳");
        EXPECT_EQ(focus(), Ftjxsd1->txm);
        scan(Cup);
        EXPECT_EQ(rows("select jg from xsglc where bj='dz'"), QStringList{"8"});   // her price
    }
    EXPECT_EQ(rows("select shbj, hymc, hjje from xsglz order by id"), (QStringList{"未审核 / 无卡顾客 / 10", "已审核 / 王芳 / 16"}));
    EXPECT_TRUE(user.messages.empty());
    EXPECT_TRUE(user.modalSteps.empty());
}

TEST_F(TillKeyboard, EnterInTheExchangeDateMovesToTheGiftCode)
{
    exec("insert into zp (txm, ppgg, dw, sl, jg, je, jfjs) values ('G1', '杯子', '个', 10, 2, 20, 30)");
    menu("N306");
    user.inDialog<TFtjdui1>([this](TFtjdui1* d) {
        scan("88000001");
        EXPECT_EQ(d->Edit2->text(), "王芳");
        user.inDialog<TFyg2>([](TFyg2* picker) { picker->xuan->click(); });
        press(Qt::Key_Return);   // no handler: the employee picker
        press(Qt::Key_Return);   // on to the date
        ASSERT_TRUE(d->DateTimePicker1->isAncestorOf(focus()) || focus() == d->DateTimePicker1);
        press(Qt::Key_Return);
        type("G1");
        EXPECT_EQ(d->Edit4->text(), "G1");
        EXPECT_EQ(d->Edit5->text(), "杯子");
        EXPECT_EQ(d->Edit1->text(), "88000001");
        press(Qt::Key_Escape);
    });
    QTest::mouseClick(Fduihuan1->SB44, Qt::LeftButton);   // 新增
    EXPECT_TRUE(user.modalSteps.empty());
}

// A suspended ticket taken up again with F5 after a member was on the screen, the chooser
// answered with keys, and the next goods scanned: the scan is a line of that ticket, which
// keeps its customer and the prices it was stored with.
class ResumedTicket : public TillKeyboard {
protected:
    // A ticket suspended earlier for this customer: one cup at the price it was stored with.
    void suspended(const QString& card, const QString& name, const QString& price, const QString& points)
    {
        exec("insert into xsglz(shbj, dh, kdrq, rq, jsr, hybm, hymc, bcjf, hjsl, hjje) values('未审核', 'XS202603070001', "
             "'2026-03-07', '2026-03-07', '小张', '" + card + "', '" + name + "', " + points + ", 1, " + price + ")");
        exec("insert into xsglc(dh, bj, txm, ppgg, dw, zkbj, sl, yjg, zk, jg, je, jfjs, bcjf, cbjg, cbje, maoli) values("
             "'XS202603070001', 'yz', '" + Cup + "', '茶杯', '个', '打折', 1, 10, 1, " + price + ", " + price + ", 1, " + points
             + ", 6, 6, 0)");
    }

    // The member's card scanned into the card field, then F5; in the chooser the card typed
    // over its search field and the name field emptied, Enter through them to the list and on
    // the ticket; then the cup scanned and the ticket suspended again with F8.
    void resumeScanAndSuspend(const QString& card, const QString& name)
    {
        menu("N302");
        ASSERT_NE(Ftjxsd1, nullptr);
        QTest::mouseClick(Ftjxsd1->hybm, Qt::LeftButton);
        press(Qt::Key_A, Qt::ControlModifier);
        scan("88000001");
        ASSERT_EQ(Ftjxsd1->hymc->text(), "王芳");
        user.inDialog<TFxzxs1>([this, card](TFxzxs1* chooser) {
            takeUpByCard(
                chooser, card, [this](Qt::Key k, Qt::KeyboardModifiers m) { press(k, m); }, [this](const QString& t) { type(t); });
        });
        press(Qt::Key_F5);
        ASSERT_EQ(Ftjxsd1->dh->text(), "XS202603070001");
        EXPECT_EQ(focus(), Ftjxsd1->txm);
        scan(Cup);
        EXPECT_EQ(Ftjxsd1->hybm->text(), card);
        EXPECT_EQ(Ftjxsd1->hymc->text(), name);
        press(Qt::Key_F8);
    }
};

TEST_F(ResumedTicket, TheNextScanIsALineOfTheMembersTicketAtHerPrices)
{
    suspended("88000001", "王芳", "8", "8");
    resumeScanAndSuspend("88000001", "王芳");
    EXPECT_EQ(rows("select hybm, hymc, hjsl, hjje, bcjf from xsglz"), QStringList{"88000001 / 王芳 / 2 / 16 / 16"});
    EXPECT_EQ(rows("select jg, je, bcjf from xsglc order by id"), (QStringList{"8 / 8 / 8", "8 / 8 / 8"}));
    EXPECT_TRUE(user.messages.empty());
}

// No member holds the walk-in card (the file need not): a walk-in ticket is still the walk-in
// customer's when taken up again after a member's, and earns no points.
TEST_F(ResumedTicket, AWalkInTicketEarnsNoPointsAlsoWhereNoMemberHoldsTheWalkInCard)
{
    exec("delete from kh where bm='0'");
    suspended("0", "无卡顾客", "10", "0");
    resumeScanAndSuspend("0", "无卡顾客");
    EXPECT_EQ(rows("select hybm, hymc, hjsl, hjje, bcjf from xsglz"), QStringList{"0 / 无卡顾客 / 2 / 20 / 0"});
    EXPECT_EQ(rows("select jg, je, bcjf from xsglc order by id"), (QStringList{"10 / 10 / 0", "10 / 10 / 0"}));
    EXPECT_TRUE(user.messages.empty());
}

}
