/*
 * Tests how a checkout's receipt is printed in each mode stored in danwei.dy: text sent in GBK to
 * the LPT1 parallel port, two USB receipt forms and a sales document sent to a PDF printer, and no
 * printing at all. Before each test the fixture builds the three forms, points LPT1 at a file in
 * the test folder and sets up a two-line ticket. shop() picks the mode and shop name, and
 * printed() reads back what reached the port file. Tests either call Receipt::print with a fixed
 * payment or drive Checkout::run through scripted modal steps. They then check the port bytes, the
 * text rows of the generated report pages, or the stored sales tables.
 */
#include "checkout_fixture.h"
#include "OtherProgram.h"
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
#include <functional>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class ReceiptTest : public CheckoutFixture {
protected:
    void SetUp() override
    {
        CheckoutFixture::SetUp();
        // Each test gets three fresh forms, deleted in TearDown; the tests read their reports and
        // captions after Receipt::print has filled them, Fdyxsd2 for USB口小票1, Fdyxsd3 for USB口小票2
        // and Fdyxsd1 for 普通单据.
        Fdyxsd1 = new TFdyxsd1;
        Fdyxsd2 = new TFdyxsd2;
        Fdyxsd3 = new TFdyxsd3;
        port = folder.filePath("lp0");
        // Opening for writing creates the port file empty, so printed() returns only what this
        // test sent; NoPrinterModePrintsNothing relies on it staying empty.
        QFile device(port);
        ASSERT_TRUE(device.open(QIODevice::WriteOnly));
        ParallelPort::setPath("LPT1", port);
        // The second line has quantity -1, a line taken back: the lines come to 2×2.5=5 and
        // -1×3=-3, so the ticket is due 2, which matches the payment's due.
        addLine("6901", "矿泉水", "2", "2.5", "1.2", "5");
        addLine("6902", "可乐", "-1", "3", "2", "0");
        showTicket();
    }
    void TearDown() override
    {
        // Clears the LPT1 mapping so no later test writes into this test's file.
        ParallelPort::setPath("LPT1", {});
        delete Fdyxsd1;
        delete Fdyxsd2;
        delete Fdyxsd3;
        CheckoutFixture::TearDown();
    }
    void shop(const QString& mode, const QString& name = QStringLiteral("我的商店"))
    {
        // Both values are passed through Sql::quote before they go into the statement text.
        exec(QStringLiteral("update danwei set dy=%1, mcdy=%2").arg(Sql::quote(mode), Sql::quote(name)));
        DM1->ATdanwei1->Close();
    }
    QByteArray printed()
    {
        QFile device(port);
        // EXPECT rather than ASSERT because the helper returns a value; a failed open yields an
        // empty array and the comparisons after it fail.
        EXPECT_TRUE(device.open(QIODevice::ReadOnly));
        return device.readAll();
    }
    // Builds the bytes the text receipt writes: each line in GBK ending in CR LF, so {"a", ""}
    // gives "a\r\n\r\n".
    static QByteArray gbkLines(const QStringList& lines)
    {
        QByteArray out;
        for (const QString& line : lines)
            out += ParallelPort::toGbk(line) + "\r\n";
        return out;
    }
    static QStringList texts(report::Report& report)
    {
        // The report is prepared and generated anew on each call, so it reflects the form as the
        // last print left it; rows from pages 1 to PageCount are concatenated in page order.
        auto job = report.prepare();
        job->generate();
        QStringList out;
        for (int n = 1; n <= job->PageCount(); ++n)
            out += PageText(job->page(n)).rows();
        return out;
    }

    // The pages of a form's report as they would print.
    static std::vector<PageText> pages(report::Report& report)
    {
        auto job = report.prepare();
        job->generate();
        std::vector<PageText> out;
        for (int n = 1; n <= job->PageCount(); ++n)
            out.emplace_back(job->page(n));
        return out;
    }
    // The texts drawn in the cell that starts at `left`, in reading order, joined.
    static QString inCell(const PageText& page, double left)
    {
        QString out;
        for (const auto& r : page.runs)
            if (std::abs(r.clip.left() - left) < 0.5)
                out += r.text;
        return out;
    }

    // Paid 10 against a due of 2 gives change 8, printed as "找零：人民币8.0".
    const Payment payment{.due = money("2"), .paid = money("10"), .points = "5", .totalPoints = "105"};
    QString port;
};

TEST_F(ReceiptTest, TheTextReceiptGoesToTheParallelPortInGbkLineByLine)
{
    shop("并口小票");
    asMember("8001", "王五", "100");

    Receipt::print(ticket, payment);

    const QString dashes(32, QLatin1Char('-'));
    // The shop name is centred in 32 columns: 我的商店 takes 8 bytes in GBK, so (32 - 8) / 2 = 12
    // spaces lead it. Six empty lines end the receipt.
    EXPECT_EQ(printed(), gbkLines({"            我的商店", "", "单号：XS202612120001", "日期：2026-12-12  10:30:05", "",
                                   "品名      数量     单价     金额", dashes, "矿泉水", "          2x2.5=5", "可乐",
                                   "          -1x3=-3", dashes, "应付：人民币2.0", "付款：人民币10.0", "找零：人民币8.0",
                                   "会员：8001 王五", "积分：5 总分：105", "谢谢惠顾", "欢迎再次光临", "", "", "", "", "", ""}));
    // Pins the encoding to GBK, two bytes for each of these characters, not UTF-8.
    EXPECT_EQ(ParallelPort::toGbk("单号"), QByteArray("\xB5\xA5\xBA\xC5"));
}

TEST_F(ReceiptTest, AWalkInTextReceiptHasNoMemberLinesAndALongShopNameStandsFlushLeft)
{
    // At 32 bytes the name fills all 32 columns, so the centring padding comes to zero and the
    // blank line follows at once.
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
    // The path names a file that was never created, so opening the port fails and print throws
    // DeviceError.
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
    // Without a member the form shows 无卡顾客 and 无积分; the row texts join each run with a single
    // space, as in "2 2.5 5".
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
    // The USB口小票1 form is expected to print with margins of 50 on the left and 40 on the right.
    EXPECT_EQ(Fdyxsd2->QuickRep1->Margins, QMargins(50, 0, 40, 0));
}

TEST_F(ReceiptTest, TheUsbReceiptsKeepQuantityPriceAndAmountApartAndWrapLongTexts)
{
    const QString name = QStringLiteral("进口特级冷榨初榨橄榄油礼盒装一升装两瓶");
    exec("delete from xsglc");
    // 3×1234.56 = 3703.68 and -81×1234.56 = -99999.36, the widest amount the checks below expect
    // to see kept apart from its neighbours.
    addLine("6903", name, "3", "1234.56", "1000");
    addLine("6904", "退货商品", "-81", "1234.56", "1000");
    showTicket();
    asMember("80012345", QStringLiteral("欧阳明月（城南区解放大道东段一千二百号）"), "100");
    PdfPrinters printer(folder.filePath("receipt.pdf"));
    // Both USB forms get the same long ticket; the mode string chooses which form Receipt::print
    // fills.
    for (TReceiptForm* form : {static_cast<TReceiptForm*>(Fdyxsd2), static_cast<TReceiptForm*>(Fdyxsd3)}) {
        SCOPED_TRACE(form->metaObject()->className());
        shop(form == Fdyxsd2 ? "USB口小票1" : "USB口小票2", QStringLiteral("城南综合便利超市连锁第一百号店铺"));
        Receipt::print(ticket, payment);
        const auto& r = *form->QuickRep1;
        QStringList rows;
        QString first, member;   // the texts of the cells at the left edge and after "会员："
        for (const PageText& page : pages(*form->QuickRep1)) {
            // No run may lie outside the band from the left margin across the paper width less
            // both margins.
            EXPECT_EQ(page.misplaced(r.Margins.left(), r.PaperSize.width() - r.Margins.left() - r.Margins.right()).join('\n'), QString());
            rows += page.rows();
            first += inCell(page, r.Margins.left());
            // The member's cell starts 100 units right of the margin; its texts are joined so a
            // wrapped name still reads whole.
            member += inCell(page, r.Margins.left() + 100);
            // Each number of a line stands alone, at the receipt's own size, at least 1 mm from the next.
            for (const QStringList& line : {QStringList{"3", "1234.56", "3703.68"}, QStringList{"-81", "1234.56", "-99999.36"}}) {
                const auto* qty = page.find(line[0]);
                // A page without this line's quantity is skipped, since the lines may fall on
                // different pages.
                if (!qty)
                    continue;
                std::vector<const PageText::Run*> runs{qty};
                // A figure counts as being on the quantity's row when its y lies within one unit
                // of it; only the first such run is taken.
                for (const QString& figure : line.mid(1))
                    for (const auto& run : page.runs)
                        if (run.text == figure && std::abs(run.y - qty->y) < 1) {
                            runs.push_back(&run);
                            break;
                        }
                ASSERT_EQ(runs.size(), 3u) << line.join(' ').toStdString();
                for (const auto* run : runs)
                    EXPECT_EQ(run->font.pixelSize(), 32) << run->text.toStdString();
                // Positions are in tenths of a millimetre, so a gap of 10 is the 1 mm the comment
                // above asks for.
                EXPECT_GE(runs[1]->x - (runs[0]->x + runs[0]->width), 10);
                EXPECT_GE(runs[2]->x - (runs[1]->x + runs[1]->width), 10);
            }
        }
        // The numbers read back as three values; the long name, the member and the shop's
        // name continue on further rows, nothing lost.
        EXPECT_TRUE(rows.contains("3 1234.56 3703.68")) << rows.join('\n').toStdString();
        EXPECT_TRUE(rows.contains("-81 1234.56 -99999.36"));
        EXPECT_TRUE(first.startsWith("城南综合便利超市连锁第一百号店铺")) << first.toStdString();
        EXPECT_TRUE(first.contains(name)) << first.toStdString();
        // The member cell reads card, a space, the name, then the points straight after, with no
        // separator.
        EXPECT_TRUE(member.contains("80012345 " + ticket.member + "5 总分：105")) << member.toStdString();
    }
}

TEST_F(ReceiptTest, TheSalesDocumentKeepsALongCustomerAndRemarkInTheirOwnSpaces)
{
    asMember("8001", QStringLiteral("欧阳明月"), "100");
    ticket.addressPhone = QStringLiteral("江城市城南区解放大道东段一千二百三十四号金色家园小区七栋二单元13912345678");
    ticket.remark = QStringLiteral("请于周六上午送货上门，送货前电话联系，货到付款，不要放在门卫室，谢谢");
    shop("普通单据");
    PdfPrinters printer(folder.filePath("document.pdf"));
    Receipt::print(ticket, payment);

    const auto printed = pages(*Fdyxsd1->QuickRep1);
    ASSERT_EQ(printed.size(), 1u);
    const PageText& page = printed[0];
    // The document page is checked from x 400 across a width of 2010.
    EXPECT_EQ(page.misplaced(400, 2010).join(QLatin1Char('\n')), QString());
    // The number over the customer, the date over the remark: each space holds its whole text.
    EXPECT_EQ(inCell(page, 400 + 100).toStdString(), (ticket.number + ticket.member + "  " + ticket.addressPhone).toStdString());
    // The remark cell at 1560 may hold more after the remark, so only its start is checked.
    EXPECT_TRUE(inCell(page, 400 + 1160).startsWith(ticket.salesDate + ticket.remark));
}

// The 241 mm form in a printer with an eight-inch carriage, which prints from 3.3 mm to
// 206.5 mm across the paper: every value of the document lies there, the amounts included.
TEST_F(ReceiptTest, TheSalesDocumentPrintsInsideThePrintersPrintableArea)
{
    shop("普通单据");
    PdfPrinters printer(folder.filePath("document.pdf"));
    Receipt::print(ticket, payment);

    auto job = Fdyxsd1->QuickRep1->prepare();
    job->generate();
    ASSERT_EQ(job->PageCount(), 1);
    // The printable area trims 3.3 mm on the left and 34.5 mm on the right of the 241 mm form; in
    // tenths of a millimetre that leaves 2410 - 33 - 345 = 2032 from 33, ending at 2065, the
    // carriage's 206.5 mm.
    const PageText page(job->printablePage(1, QMarginsF(3.3, 0, 34.5, 0)));
    EXPECT_EQ(page.misplaced(33, 2410 - 33 - 345).join(QLatin1Char('\n')), QString());
    EXPECT_TRUE(page.rows().join(QLatin1Char('\n')).contains("-1 3 -3")) << page.rows().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ReceiptTest, ACharacterGbkLacksPrintsAsAQuestionMarkAndTheSaleIsStored)
{
    shop("并口小票", QStringLiteral("好邻居™便利店"));
    // ™, ®, ½, • and the emoji have no GBK form; each, the emoji included though it takes two
    // UTF-16 units, becomes a single "?".
    addLine("6903", QStringLiteral("舒肤佳®香皂½块•特惠😀"), "1", "5.8", "4");
    showTicket();
    // Modal steps are used in order, one for each dialog the checkout opens: here 20 is entered as
    // paid and BitBtn1 confirms.
    user.modalSteps.push_back([&](QDialog* d) {
        auto* checkout = static_cast<TFzhaoling1*>(d);
        checkout->zhifu->setText("20");
        QTest::mouseClick(checkout->BitBtn1, Qt::LeftButton);
        return 0;
    });

    EXPECT_TRUE(Checkout::run(nullptr, ticket));

    EXPECT_TRUE(user.messages.empty());
    EXPECT_EQ(count("xsglz"), 1);
    const QByteArray text = printed();
    // The name "好邻居?便利店" takes 6 + 1 + 6 = 13 bytes, and (32 - 13) / 2 rounds down to 9 leading
    // spaces.
    EXPECT_TRUE(text.startsWith("         " + ParallelPort::toGbk("好邻居") + "?" + ParallelPort::toGbk("便利店") + "\r\n"));
    EXPECT_TRUE(text.contains("\r\n" + ParallelPort::toGbk("舒肤佳") + "?" + ParallelPort::toGbk("香皂") + "?"
                              + ParallelPort::toGbk("块") + "?" + ParallelPort::toGbk("特惠") + "?\r\n"));
}

// Another counter changed a line of the ticket meanwhile, the totals unchanged (other goods at
// the same price): the paper the customer takes home names the goods the sale is stored with.
TEST_F(ReceiptTest, TheReceiptAndTheDocumentPrintTheLinesTheSaleIsStoredWith)
{
    // Whether the paper names the goods.
    using Paper = std::function<bool(const QString& goods)>;
    const auto onForm = [](report::Report& r) {
        // The returned check regenerates the form's report each time it is called, so it reads
        // what the latest print left; it holds `r` by reference, and the report belongs to a form
        // that lives until TearDown.
        return [&r](const QString& goods) { return texts(r).join('\n').contains(goods); };
    };
    const std::pair<const char*, Paper> modes[] = {
        {"并口小票", [&](const QString& goods) { return printed().contains(ParallelPort::toGbk(goods)); }},
        {"USB口小票1", onForm(*Fdyxsd2->QuickRep1)},
        {"普通单据", onForm(*Fdyxsd1->QuickRep1)},
    };
    PdfPrinters printer(folder.filePath("printed.pdf"));
    for (const auto& [dy, paper] : modes) {
        SCOPED_TRACE(dy);
        // The sales tables are emptied so each mode's sale is the only one stored.
        for (const char* table : {"xsglz", "xsglc", "xsfx"})
            exec(QStringLiteral("delete from %1").arg(table));
        startTicket(Number);
        addLine("6901", "矿泉水", "2", "2.5", "1.2", "5");
        showTicket();
        shop(QString::fromUtf8(dy));
        OtherProgram other;
        // The change is made through another connection after the ticket is shown; the stored
        // analysis row and the paper must both show 6905 / 苏打水, not the goods the screen held.
        other.exec("update xsglc set txm='6905', ppgg='苏打水' where txm='6901'");
        user.modalSteps.push_back([&](QDialog* d) {
            auto* checkout = static_cast<TFzhaoling1*>(d);
            checkout->zhifu->setText("5");
            QTest::mouseClick(checkout->BitBtn1, Qt::LeftButton);
            return 0;
        });

        EXPECT_TRUE(Checkout::run(nullptr, ticket));

        EXPECT_EQ(rows("select txm, ppgg from xsfx"), QStringList{"6905 / 苏打水"});
        EXPECT_TRUE(paper(QStringLiteral("苏打水")));
        EXPECT_FALSE(paper(QStringLiteral("矿泉水")));
    }
}

TEST_F(ReceiptTest, NoPrinterModePrintsNothing)
{
    PdfPrinters noPrinter;
    // In 不打印 mode nothing reaches the port, so the file created empty in SetUp stays empty.
    shop("不打印");
    Receipt::print(ticket, payment);
    EXPECT_TRUE(printed().isEmpty());
}

TEST_F(ReceiptTest, TheCheckoutPreviewsARefundDocumentWithTheWordsOfTheAbsoluteTotal)
{
    asMember("8001", "王五", "100");
    // The total is negative, a refund: the words come from its absolute value, 50.5 → 伍拾圆伍角整,
    // followed by (退).
    ticket.totalAmount = money("-50.5");
    ticket.totalQuantity = money("-2");
    QStringList rows;
    QString title;
    user.modalSteps.push_back([&](QDialog* d) {
        // BitBtn2 on the checkout dialog opens the preview, and the second step reads the
        // preview's job and page rows before closing it.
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

    // Previewing does not complete the sale: run returns false and nothing is stored in xsglz.
    EXPECT_FALSE(Checkout::run(nullptr, ticket));

    EXPECT_EQ(title, "打印预览");
    for (const char* row : {"我的商店销售单", "单号: XS202612120001 日期: 2026-12-11", "顾客: 王五  江城路8号5550123 备注: 送货上门",
                            "商品名称 单位 数  量 单  价 金  额", "矿泉水 瓶 2 2.5 5", "可乐 瓶 -1 3 -3",
                            "合计: (大写)伍拾圆伍角整(退) -2 ￥-50.5", "业务: 李四 制单: 收银员", "谢谢惠顾，欢迎再次光临！"})
        EXPECT_TRUE(rows.contains(QString::fromUtf8(row))) << row << "\n" << rows.join("\n").toStdString();
    EXPECT_EQ(count("xsglz"), 0);
}


// The parallel port is not there (no printer cable, no driver): the cashier reads why in
// Chinese, whatever the system's language, and the sale waits in the open checkout.
TEST_F(ReceiptTest, AMissingParallelPortIsReportedInChineseAndTheSaleWaits)
{
    shop("并口小票");
    ParallelPort::setPath("LPT1", folder.filePath("no-such-port"));
    QString shown;
    bool stillOpen = false;
    user.modalSteps.push_back([&](QDialog* d) {
        auto* checkout = static_cast<TFzhaoling1*>(d);
        checkout->zhifu->setText("10");
        QTest::mouseClick(checkout->BitBtn1, Qt::LeftButton);
        // Visibility is read right after the click, while the error has already been shown and
        // before the step returns.
        stillOpen = checkout->isVisible();
        return 0;
    });

    EXPECT_FALSE(Checkout::run(nullptr, ticket));

    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.last().caption, "错误");
    const QString text = user.last().text;
    EXPECT_EQ(text, "无法打开打印端口LPT1：设备不存在");
    EXPECT_EQ(count("xsglz"), 0);
    // The ticket's two lines stay in xsglc marked 'dz' and no header row is stored, so the sale
    // can still be completed.
    EXPECT_EQ(count("xsglc", "bj='dz'"), 2);
}

}
