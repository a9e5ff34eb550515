// The walk-in customer of a new shop: card "0", "无卡顾客", at the walk-in level. Her tickets
// post to her row, earn nobody points, and can be taken back from the ticket list.
#include "counter_fixture.h"
#include "common/LoggedIn.h"
#include "sales/Checkout.h"
#include "sales/TicketList.h"
#include <QToolButton>

namespace {

class WalkIn : public CounterFixture {
protected:
    void SetUp() override
    {
        CounterFixture::SetUp();
        LoggedIn::operatorName = QStringLiteral("收银员");
    }
    void TearDown() override
    {
        delete list.data();
        LoggedIn::operatorName.clear();
        CounterFixture::TearDown();
    }
    // F7, the customer pays what is due, nothing printed.
    void checkOut()
    {
        inDialog<TFzhaoling1>([](TFzhaoling1* d) {
            d->CheckBox1->setChecked(false);
            d->SpeedButton1->click();
            QTest::keyClick(d->zhifu, Qt::Key_Return);
        });
        key(screen->txm, Qt::Key_F7);
    }
    QStringList members() { return rows("select bm,mc,dj,zjf,zxf from kh order by id"); }

    QPointer<TFxsgl1> list;
};

TEST_F(WalkIn, ANewShopsWalkInTicketIsPostedToHerAndReversedFromTheTicketList)
{
    EXPECT_EQ(members(), QStringList({"0 / 无卡顾客 / 无卡顾客 / 0 / 0", "888 / 王芳 / 金卡 / 120 / ", "999 / 李强 / 银卡 / 0 / "}));
    open();
    salesperson("小张");
    scan("6901");
    scan("6902");
    EXPECT_EQ(totals(), "2/35/0");
    checkOut();
    EXPECT_EQ(rows("select dh,shbj,hybm,hymc,hjsl,hjje,bcjf from xsglz"),
              QStringList{"XS202603070001 / 已审核 / 0 / 无卡顾客 / 2 / 35 / 0"});
    EXPECT_EQ(members(), QStringList({"0 / 无卡顾客 / 无卡顾客 / 0 / 35", "888 / 王芳 / 金卡 / 120 / ", "999 / 李强 / 银卡 / 0 / "}));
    EXPECT_EQ(rows("select txm,kcsl,kcje from sp where txm like '690_' order by id"), QStringList({"6901 / 9 / 54", "6902 / 9 / 135"}));
    key(screen->txm, Qt::Key_Escape);

    // The cashier takes the ticket back: 销售单据, the day's ticket, 反审, OK.
    list = Fxsgl1 = new TFxsgl1;
    list->show();
    QApplication::setActiveWindow(list);
    user.answers = {ui::Answer::Ok};
    QTest::mouseClick(list->SB44, Qt::LeftButton);

    ASSERT_EQ(user.texts(), QStringList{"确定要反审此单据么？"});
    EXPECT_EQ(rows("select dh,shbj,hybm,hymc,hjsl,hjje,bcjf from xsglz"),
              QStringList{"XS202603070001 / 未审核 / 0 / 无卡顾客 / 2 / 35 / 0"});
    EXPECT_EQ(members(), QStringList({"0 / 无卡顾客 / 无卡顾客 / 0 / 0", "888 / 王芳 / 金卡 / 120 / ", "999 / 李强 / 银卡 / 0 / "}));
    EXPECT_EQ(rows("select txm,kcsl,kcje from sp where txm like '690_' order by id"), QStringList({"6901 / 10 / 60", "6902 / 10 / 150"}));
    EXPECT_EQ(rows("select dh,bj,txm,bcjf from xsglc order by id"),
              QStringList({"XS202603070001 / yz / 6901 / 0", "XS202603070001 / yz / 6902 / 0"}));
    EXPECT_EQ(count("xsfx"), 0);
    EXPECT_EQ(count("ysfx"), 0);
}

// A resumed ticket earns the walk-in customer no points: her own suspended ticket, and a
// member's suspended ticket handed to the walk-in card before it is paid.
TEST_F(WalkIn, AResumedTicketGivesTheWalkInCustomerNoPoints)
{
    exec("insert into xsglz(shbj, dh, kdrq, rq, jsr, hybm, hymc, bcjf, bz, hjsl, hjje) values"
         "('未审核', 'XS202603060005', '2026-03-06', '2026-03-06', '小李', '888', '王芳', 33, '', 2, 33)");
    exec("insert into xsglc(dh, bj, txm, ppgg, dw, zkbj, sl, yjg, zk, jg, je, jfjs, bcjf, cbjg, cbje, maoli) values"
         "('XS202603060005', 'yz', '6901', '茶杯', '个', '打折', 1, 10, 0.8, 8, 8, 1, 8, 6, 6, 2),"
         "('XS202603060005', 'yz', '6902', '茶壶', '个', '不打折', 1, 25, 0.8, 25, 25, 1, 25, 15, 15, 10)");
    open();
    salesperson("小张");
    scan("6901");
    key(screen->txm, Qt::Key_F8);   // the walk-in customer's ticket waits
    resume("XS202603070001");
    scan("6902");
    EXPECT_EQ(totals(), "2/35/0");
    checkOut();

    resume("XS202603060005");
    EXPECT_EQ(totals(), "2/33/33");
    screen->hybm->setFocus();   // the card field: the member's card replaced by the walk-in card
    screen->hybm->selectAll();
    QTest::keyClicks(screen->hybm, "0");
    EXPECT_EQ(screen->hymc->text() + "/" + screen->dj->text(), "无卡顾客/无卡顾客");
    EXPECT_EQ(totals(), "2/35/0");
    checkOut();

    EXPECT_EQ(rows("select dh,shbj,hybm,hymc,hjsl,hjje,bcjf from xsglz order by dh"),
              QStringList({"XS202603060005 / 已审核 / 0 / 无卡顾客 / 2 / 35 / 0", "XS202603070001 / 已审核 / 0 / 无卡顾客 / 2 / 35 / 0"}));
    EXPECT_EQ(rows("select dh,txm,jg,bcjf from xsglc order by dh,id"),
              QStringList({"XS202603060005 / 6901 / 10 / 0", "XS202603060005 / 6902 / 25 / 0", "XS202603070001 / 6901 / 10 / 0",
                           "XS202603070001 / 6902 / 25 / 0"}));
    EXPECT_EQ(members(), QStringList({"0 / 无卡顾客 / 无卡顾客 / 0 / 70", "888 / 王芳 / 金卡 / 120 / ", "999 / 李强 / 银卡 / 0 / "}));
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(" | ").toStdString();
}

}
