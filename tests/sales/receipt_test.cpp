#include "checkout_fixture.h"
#include "PageText.h"
#include "PdfPrinters.h"
#include "common/PreviewWindow.h"
#include "platform/device/ParallelPort.h"
#include "platform/report/PreparedJob.h"
#include "platform/report/PreviewArea.h"
#include "reports/ReceiptForm.h"
#include "reports/SalesDocument.h"
#include "sales/Checkout.h"
#include "sales/Receipt.h"
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

class ReceiptTest : public CheckoutFixture {
protected:
    void SetUp() override
    {
        CheckoutFixture::SetUp();
        Fdyxsd1 = new TFdyxsd1;
        Fdyxsd2 = new TFdyxsd2;
        Fdyxsd3 = new TFdyxsd3;
        port = folder.filePath("lp0");
        QFile device(port);
        ASSERT_TRUE(device.open(QIODevice::WriteOnly));
        ParallelPort::setPath("LPT1", port);
        addLine("6901", "矿泉水", "2", "2.5", "1.2", "5");
        addLine("6902", "可乐", "-1", "3", "2", "0");
        showTicket();
    }
    void TearDown() override
    {
        ParallelPort::setPath("LPT1", {});
        delete Fdyxsd1;
        delete Fdyxsd2;
        delete Fdyxsd3;
        CheckoutFixture::TearDown();
    }
    void shop(const QString& mode, const QString& name = QStringLiteral("我的商店"))
    {
        exec(QStringLiteral("update danwei set dy=%1, mcdy=%2").arg(Sql::quote(mode), Sql::quote(name)));
        DM1->ATdanwei1->Close();
    }
    QByteArray printed()
    {
        QFile device(port);
        EXPECT_TRUE(device.open(QIODevice::ReadOnly));
        return device.readAll();
    }
    static QByteArray gbkLines(const QStringList& lines)
    {
        QByteArray out;
        for (const QString& line : lines)
            out += ParallelPort::toGbk(line) + "\r\n";
        return out;
    }
    static QStringList texts(report::Report& report)
    {
        auto job = report.prepare();
        job->generate();
        QStringList out;
        for (int n = 1; n <= job->PageCount(); ++n)
            out += PageText(job->page(n)).rows();
        return out;
    }

    const Payment payment{.due = money("2"), .paid = money("10"), .points = "5", .totalPoints = "105"};
    QString port;
};

TEST_F(ReceiptTest, TheTextReceiptGoesToTheParallelPortInGbkLineByLine)
{
    shop("并口小票");
    asMember("8001", "王五", "100");

    Receipt::print(ticket, payment);

    const QString dashes(32, QLatin1Char('-'));
    EXPECT_EQ(printed(), gbkLines({"            我的商店", "", "单号：XS202612120001", "日期：2026-12-12  10:30:05", "",
                                   "品名      数量     单价     金额", dashes, "矿泉水", "          2x2.5=5", "可乐",
                                   "          -1x3=-3", dashes, "应付：人民币2.0", "付款：人民币10.0", "找零：人民币8.0",
                                   "会员：8001 王五", "积分：5 总分：105", "谢谢惠顾", "欢迎再次光临", "", "", "", "", "", ""}));
    EXPECT_EQ(ParallelPort::toGbk("单号"), QByteArray("\xB5\xA5\xBA\xC5"));
}

TEST_F(ReceiptTest, AWalkInTextReceiptHasNoMemberLinesAndALongShopNameStandsFlushLeft)
{
    const QString name = QStringLiteral("城南综合便利超市连锁第一百号店铺");   // 32 bytes in GBK
    shop("并口小票", name);

    Receipt::print(ticket, payment);

    const QByteArray text = printed();
    EXPECT_TRUE(text.startsWith(ParallelPort::toGbk(name) + "\r\n\r\n"));
    EXPECT_FALSE(text.contains(ParallelPort::toGbk("会员：")));
    EXPECT_TRUE(text.contains(gbkLines({"找零：人民币8.0", "谢谢惠顾"})));
}

TEST_F(ReceiptTest, AMissingPortFailsThePrint)
{
    shop("并口小票");
    ParallelPort::setPath("LPT1", folder.filePath("no-such-port"));
    EXPECT_THROW(Receipt::print(ticket, payment), DeviceError);
}

TEST_F(ReceiptTest, TheUsbReceiptsPrintStraightToThePrinterWithWalkInTexts)
{
    const QString pdf = folder.filePath("receipt.pdf");
    PdfPrinters printer(pdf);
    shop("USB口小票2");

    Receipt::print(ticket, payment);

    EXPECT_EQ(PdfPrinters::pages(pdf), 1);
    const QStringList rows = texts(*Fdyxsd3->QuickRep1);
    for (const char* row : {"我的商店", "单号： XS202612120001", "日期： 2026-12-12  10:30:05", "品名 数量 单价 金额", "矿泉水",
                            "2 2.5 5", "-1 3 -3", "应付：人民币 2.0", "付款：人民币 10.0", "找零：人民币 8.0",
                            "会员： 无卡顾客", "积分： 无积分", "谢谢惠顾", "欢迎再次光临"})
        EXPECT_TRUE(rows.contains(QString::fromUtf8(row))) << row << "\n" << rows.join("\n").toStdString();

    asMember("8001", "王五", "100");
    shop("USB口小票1");
    Receipt::print(ticket, payment);
    EXPECT_EQ(Fdyxsd2->QRLkh2->Caption, "8001 王五");
    EXPECT_EQ(Fdyxsd2->QRLjf2->Caption, "5 总分：105");
    EXPECT_EQ(Fdyxsd2->QuickRep1->Margins, QMargins(50, 0, 40, 0));
}

TEST_F(ReceiptTest, NoPrinterModePrintsNothing)
{
    PdfPrinters noPrinter;
    shop("不打印");
    Receipt::print(ticket, payment);
    EXPECT_TRUE(printed().isEmpty());
}

TEST_F(ReceiptTest, TheCheckoutPreviewsARefundDocumentWithTheWordsOfTheAbsoluteTotal)
{
    asMember("8001", "王五", "100");
    ticket.totalAmount = "-50.5";
    ticket.totalQuantity = "-2";
    QStringList rows;
    QString title;
    user.modalSteps.push_back([&](QDialog* d) {
        QTest::mouseClick(static_cast<TFzhaoling1*>(d)->BitBtn2, Qt::LeftButton);
        return 0;
    });
    user.modalSteps.push_back([&](QDialog* d) {
        auto* job = static_cast<TFdyPreview1*>(d)->QRPreview1->job();
        title = job->title();
        for (int n = 1; n <= job->PageCount(); ++n)
            rows += PageText(job->page(n)).rows();
        return 0;
    });

    EXPECT_FALSE(Checkout::run(nullptr, ticket));

    EXPECT_EQ(title, "打印预览");
    for (const char* row : {"我的商店销售单", "单号: XS202612120001 日期: 2026-12-11", "顾客: 王五  江城路8号5550123 备注: 送货上门",
                            "商品名称 单位 数  量 单  价 金  额", "矿泉水 瓶 2 2.5 5", "可乐 瓶 -1 3 -3",
                            "合计: (大写)伍拾圆伍角整(退) -2 ￥-50.5", "业务: 李四 制单: 收银员", "谢谢惠顾，欢迎再次光临！"})
        EXPECT_TRUE(rows.contains(QString::fromUtf8(row))) << row << "\n" << rows.join("\n").toStdString();
    EXPECT_EQ(count("xsglz"), 0);
}

}
