/*
 * Drives the checkout dialog TFzhaoling1 through Checkout::run. Each test rings up one ticket line
 * through checkOut and queues a modal step that works the dialog with QTest keys and clicks. It
 * then checks whether a ticket was stored, which messages the fixture's user recorded, and the
 * rows written to xsglz, kh, ysfx and xsglc. Questions are answered from user.answers in order.
 * The three refusals share one parameterised test.
 */
#include "checkout_fixture.h"
#include "PdfPrinters.h"
#include "platform/report/PreparedJob.h"
#include "reports/SalesDocument.h"
#include "sales/Checkout.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

class CheckoutDialogTest : public CheckoutFixture {
protected:
    void SetUp() override
    {
        CheckoutFixture::SetUp();
        addGoods("6901", "矿泉水", "20", "1.2");
    }
    // Rings up one line of `amount` and runs the checkout with `inside` acting as the cashier.
    bool checkOut(const char* amount, const std::function<void(TFzhaoling1&)>& inside, const char* linePoints = "0")
    {
        addLine("6901", "矿泉水", "1", amount, "1.2", linePoints);
        showTicket();
        // The step runs while Checkout::run holds the dialog modal. If the dialog is of another
        // type, the test fails and inside is not called.
        user.modalSteps.push_back([&](QDialog* d) {
            auto* dialog = qobject_cast<TFzhaoling1*>(d);
            EXPECT_TRUE(dialog);
            if (dialog)
                inside(*dialog);
            return 0;
        });
        // A value means a ticket was stored; the tests confirm this against the xsglz count.
        return Checkout::run(nullptr, ticket).has_value();
    }
    static void pay(TFzhaoling1& d, const QString& typed)
    {
        // Selecting first makes the typed text replace the field instead of appending to it, so
        // pay(d, "-") after "20" leaves only "-".
        d.zhifu->selectAll();
        QTest::keyClicks(d.zhifu, typed);
    }
    static void confirm(TFzhaoling1& d) { QTest::mouseClick(d.BitBtn1, Qt::LeftButton); }
};

TEST_F(CheckoutDialogTest, ShowsTheAmountDueToOneDecimalAndPostsThatAmountWhileTheTicketKeepsItsTotal)
{
    addMember("8001", "王五", "100", "500");
    asMember("8001", "王五", "100");
    const bool stored = checkOut("12.36", [](TFzhaoling1& d) {
        EXPECT_EQ(d.windowTitle(), "结帐收款");
        // 12.36 is shown to one decimal as 12.4, while xsglz keeps 12.36 and the member's zxf goes
        // from 500 to 512.4.
        EXPECT_EQ(d.yse->text(), "12.4");
        EXPECT_EQ(d.zhifu->text(), "0");
        EXPECT_EQ(d.bcjf->text(), "12.34");
        // 100 already held plus the line's 12.34 gives 112.34.
        EXPECT_EQ(d.zjf->text(), "112.34");
        EXPECT_TRUE(d.CheckBox1->isChecked());
        EXPECT_TRUE(d.focusWidget() == d.zhifu);
        // This button fills in the amount due, so the change is 0.
        QTest::mouseClick(d.SpeedButton1, Qt::LeftButton);
        EXPECT_EQ(d.zhifu->text(), "12.4");
        EXPECT_EQ(d.zhaoling->text(), "0");
        QTest::keyClick(d.zhifu, Qt::Key_Return);   // Enter confirms
    }, "12.34");
    EXPECT_TRUE(stored);
    EXPECT_TRUE(user.messages.empty());
    EXPECT_EQ(rows("select shbj,hjje from xsglz"), QStringList{"已审核 / 12.36"});
    EXPECT_EQ(rows("select zxf from kh order by id"), (QStringList{"0", "512.4"}));
    EXPECT_EQ(count("ysfx"), 0);
    EXPECT_EQ(Fzhaoling1, nullptr);
}

TEST_F(CheckoutDialogTest, TheChangeFollowsThePaymentWithOneDecimalAndShowsRedWhenTheCustomerOwes)
{
    checkOut("12.34", [](TFzhaoling1& d) {
        EXPECT_EQ(d.yse->text(), "12.3");
        // Paying 20 against 12.3 gives change 7.7; a lone "-" counts as 0; paying 5 gives -7.3,
        // which turns red.
        pay(d, "20");
        EXPECT_EQ(d.zhaoling->text(), "7.7");
        EXPECT_EQ(d.zhaoling->styleSheet(), "");
        pay(d, "-");
        EXPECT_EQ(d.zhaoling->text(), "0");
        pay(d, "5");
        EXPECT_EQ(d.zhaoling->text(), "-7.3");
        EXPECT_EQ(d.zhaoling->styleSheet(), "color: red;");
        QTest::keyClicks(d.zhifu, "a-.5.");   // one "-" and one "." at most, no letters
        EXPECT_EQ(d.zhifu->text(), "5-.5");
        // Escape on the cancel button closes the dialog, so no ticket is stored.
        QTest::keyClick(d.BitBtn3, Qt::Key_Escape);
    });
    EXPECT_EQ(count("xsglz"), 0);
}

TEST_F(CheckoutDialogTest, APaymentShortOfTheAmountDueAsksWhetherToPayAgainOrBookTheRestAsDebt)
{
    // Yes to the first question returns to the dialog; No to the second books the rest, so 100 -
    // 60 = 40 goes to ysfx.
    user.answers = {ui::Answer::Yes, ui::Answer::No};
    const bool stored = checkOut("100", [this](TFzhaoling1& d) {
        pay(d, "60");
        confirm(d);
        // After a Yes the dialog stays open, nothing is stored yet, and focus is back on the
        // payment.
        EXPECT_EQ(count("xsglz"), 0);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.focusWidget() == d.zhifu);
        confirm(d);
    });
    EXPECT_TRUE(stored);
    ASSERT_EQ(user.messages.size(), 2u);
    EXPECT_EQ(user.messages[0].text, "收款单据，顾客支付＜应收金额，是否重新支付？\n\n　　［是］：重新填写支付\n\n　　［否］：计入顾客欠款");
    EXPECT_EQ(user.messages[0].caption, "提示");
    EXPECT_EQ(user.messages[0].icon, ui::Icon::Question);
    EXPECT_EQ(user.messages[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(rows("select qk from ysfx"), QStringList{"40"});
}

struct Refusal {
    const char* total;
    const char* paid;
    const char* message;
};

class CheckoutRefusalTest : public CheckoutDialogTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(CheckoutRefusalTest, RefusesAPaymentAgainstTheDirectionOfTheAmountDue)
{
    const Refusal r = GetParam();
    const bool stored = checkOut(r.total, [&](TFzhaoling1& d) {
        pay(d, QString::fromLatin1(r.paid));
        confirm(d);
        EXPECT_TRUE(d.isVisible());
        // After the refusal the dialog stays open; Escape then cancels, so run returns no ticket.
        QTest::keyClick(d.zhifu, Qt::Key_Escape);
    });
    EXPECT_FALSE(stored);
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.last().text, QString::fromUtf8(r.message));
    EXPECT_EQ(user.last().caption, "提示");
    EXPECT_EQ(user.last().icon, ui::Icon::Information);
    EXPECT_EQ(count("xsglz"), 0);
}

// A zero total takes only zero, a positive total refuses a negative payment, and a negative total
// refuses a positive one.
INSTANTIATE_TEST_SUITE_P(Payments, CheckoutRefusalTest,
                         ::testing::Values(Refusal{"0", "5", "总金额为零，顾客支付只可为零！"},
                                           Refusal{"10", "-5", "收款单据，顾客支付不可为负数！"},
                                           Refusal{"-10", "5", "退款单据，顾客支付不可为正数！"}));

TEST_F(CheckoutDialogTest, ARefundPaidBackShortAsksAndBooksWhatTheShopOwes)
{
    // Paying -40 against a refund of -50 and answering No books -10.
    user.answers = {ui::Answer::No};
    const bool stored = checkOut("-50", [](TFzhaoling1& d) {
        pay(d, "-40");
        confirm(d);
    });
    EXPECT_TRUE(stored);
    EXPECT_EQ(user.last().text, "退款单据，顾客支付＞应收金额，是否重新支付？\n\n　　［是］：重新填写支付\n\n　　［否］：计入本店欠款");
    EXPECT_EQ(rows("select qk from ysfx"), QStringList{"-10"});
}

TEST_F(CheckoutDialogTest, ZeroTotalWithZeroPaymentStoresTheTicketAndAPaymentWithMoreDecimalsIsRoundedToOne)
{
    // A zero total paid with zero is stored without any question.
    EXPECT_TRUE(checkOut("0", [](TFzhaoling1& d) { confirm(d); }));
    EXPECT_EQ(count("xsglz", "shbj='已审核'"), 1);

    // The second checkout uses a new ticket number so it is stored on its own.
    startTicket(QStringLiteral("XS202612120002"));
    EXPECT_TRUE(checkOut("3", [](TFzhaoling1& d) {
        pay(d, "3.456");
        confirm(d);
        // 3.456 becomes 3.5, which covers 3, so no ysfx row is written.
        EXPECT_EQ(d.zhifu->text(), "3.5");
    }));
    EXPECT_EQ(count("ysfx"), 0);
}

TEST_F(CheckoutDialogTest, APaymentThatIsNoNumberAndAFailedPrintAreReportedAndStoreNothing)
{
    // Setting dy makes the checkout print; with noPrinter in scope the print fails with
    // report::NoPrinter.
    exec("update danwei set dy='普通单据'");
    DM1->ATdanwei1->Close();
    PdfPrinters noPrinter;
    Fdyxsd1 = new TFdyxsd1;
    const bool stored = checkOut("10", [](TFzhaoling1& d) {
        // "5-" is refused as no number and the dialog stays open. 10 then pays in full, but the
        // failed print keeps the dialog open and stores nothing.
        pay(d, "5-");
        confirm(d);
        pay(d, "10");
        confirm(d);
        EXPECT_TRUE(d.isVisible());
    });
    delete Fdyxsd1;
    EXPECT_FALSE(stored);
    ASSERT_EQ(user.messages.size(), 2u);
    EXPECT_EQ(user.messages[0].text, "“5-”不是有效的数值。");
    EXPECT_EQ(user.messages[1].text, report::NoPrinter);
    EXPECT_EQ(user.messages[1].caption, "错误");
    EXPECT_EQ(count("xsglz"), 0);
    // The failure leaves exactly one xsglc row with bj='dz'.
    EXPECT_EQ(count("xsglc", "bj='dz'"), 1);
}

}
