// The member on the counter's screen, the prices of the ticket's lines and the points the
// receipt tells the customer: always those the file holds.
#include "counter_fixture.h"
#include "FailedChange.h"
#include "OtherProgram.h"
#include "platform/device/ParallelPort.h"
#include "sales/Checkout.h"
#include <QFile>

namespace {

class CounterMember : public CounterFixture {
protected:
    // The cashier scans a card over the one shown.
    void scanCard(const QString& card)
    {
        screen->hybm->setFocus();
        screen->hybm->selectAll();
        QTest::keyClicks(screen->hybm, card);
    }
    // Every line priced for the discount the screen shows, and the totals those of the lines.
    void expectLinesPricedAsShown()
    {
        Query* lines = DM1->AQxsc1;
        Currency amount;
        for (int row = 0; row < lines->RecordCount(); ++row) {
            EXPECT_EQ(lineField(row, "zk"), screen->zk->text()) << lineField(row, "txm").toStdString();
            amount += Currency::fromText(lineField(row, "je"));
        }
        EXPECT_EQ(screen->E2->text(), amount.general());
    }
};

// A card scanned while the file refuses one of the lines' new prices: the lines stay at the
// prices they had, and so does the member the screen shows, so that no ticket is stored under
// the new member at prices and points that are not hers.
TEST_F(CounterMember, ACardWhoseRepricingFailsLeavesTheScreenOnTheMemberTheLinesArePricedFor)
{
    open();
    salesperson("小张");
    scan("6901");
    scan("6902");
    const QString pricedAs = totals();
    FailedChange failed(DM1->ADOC1, {"xsglc"}, "before update on xsglc when new.txm='6902' and new.zk<>1");

    scanCard("888");

    FailedChange::expectShowsTheFile(DM1->AQxsc1);
    ASSERT_FALSE(user.messages.empty());
    EXPECT_EQ(user.last().icon, ui::Icon::Error);
    EXPECT_TRUE(user.last().text.contains(FailedChange::Refusal)) << user.last().text.toStdString();
    EXPECT_NE(screen->hymc->text(), "王芳");
    EXPECT_EQ(screen->zk->text(), "1");
    expectLinesPricedAsShown();

    // The checkout is refused before anything is written, and the lines stay.
    key(screen->txm, Qt::Key_F7);
    EXPECT_EQ(user.last().text, "会员不可为空！");
    EXPECT_EQ(count("xsglz"), 0);
    EXPECT_EQ(DM1->AQxsc1->RecordCount(), 2);

    // The file writes again: the card scanned once more prices the lines for her.
    failed.allowWrites();
    scanCard("888");
    EXPECT_EQ(screen->hymc->text(), "王芳");
    EXPECT_EQ(totals(), "2/33/58");
    expectLinesPricedAsShown();
    EXPECT_NE(totals(), pricedAs);
}

// The receipt is printed from the member's points as stored when the customer pays: points
// another counter (or an exchange) added or took while the ticket was rung up count.
TEST_F(CounterMember, TheReceiptTellsTheMembersPointsAsStored)
{
    const QString port = folder.filePath("lp0");
    {
        QFile device(port);
        ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    }
    ParallelPort::setPath("LPT1", port);
    exec("update danwei set dy='并口小票'");
    DM1->ATdanwei1->Close();

    open();
    salesperson("小张");
    screen->hybm->setText("888");   // 120 points
    scan("6901");                   // 8 points more
    OtherProgram other;
    other.exec("update kh set zjf=zjf+50 where bm='888'");   // sold to her at another counter

    inDialog<TFzhaoling1>([&other](TFzhaoling1* checkout) {
        EXPECT_EQ(checkout->zjf->text(), "178");
        // An exchange at another counter while she pays.
        other.exec("update kh set zjf=zjf-30 where bm='888'");
        checkout->SpeedButton1->click();
        checkout->BitBtn1->click();
    });
    key(screen->txm, Qt::Key_F7);
    ParallelPort::setPath("LPT1", {});

    EXPECT_EQ(scalar("select zjf from kh where bm='888'"), "148");
    QFile device(port);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    const QByteArray printed = device.readAll();
    EXPECT_TRUE(printed.contains(ParallelPort::toGbk("积分：8 总分：148\r\n"))) << printed.toStdString();
}

}
