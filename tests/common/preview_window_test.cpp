/*
 * Tests the print preview window on a report of twelve goods. The paper is 1000 by 600 with
 * margins of 50, which leaves 500 of height, and detail rows are 100 high, so five rows fit a page
 * and twelve rows take three pages. preview queues a modal step that the fake user runs when the
 * window opens modally from rpt.Preview; the step remembers the window, acts in it and returns 0
 * as the dialog result. PdfPrinters stands in for the installed printers, either none at all or
 * one that writes a PDF file.
 */
#include "PdfPrinters.h"
#include "ProgramFolderFixture.h"
#include "common/PreviewWindow.h"
#include "platform/report/PreparedJob.h"
#include "platform/report/PreviewArea.h"
#include "platform/report/Report.h"
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QToolButton>

using namespace report;

namespace {

// Twelve goods on a small page that holds five rows: three pages.
class PreviewWindowTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        // The goods are numbered 1 to 12 in both the barcode and the name.
        for (int i = 1; i <= 12; ++i)
            exec(QStringLiteral("insert into sp (txm, ppgg) values ('%1', '货%1')").arg(i));
        DM1->AQsp1->SQL.setText("select * from sp");
        DM1->AQsp1->Open();
        rpt.PaperSize = QSize(1000, 600);
        rpt.Margins = QMargins(50, 50, 50, 50);
        // A 100-high detail band on a 500-high print area gives five rows per page.
        auto* text = rpt.addBand(BandType::Detail, 100)->add<DataText>(QRect(0, 0, 300, 100), Align::Left, FontSpec{});
        rpt.DataSet = text->DataSet = DM1->AQsp1;
        text->DataField = "ppgg";
        // With the window's own handler as the preview hook, rpt.Preview opens the preview window
        // modally.
        rpt.OnPreview = &TFdyPreview1::QuickRep1Preview;
    }
    // Previews the report and acts in the preview window as the user.
    void preview(std::function<void(TFdyPreview1&)> act)
    {
        // The step's dialog is cast to the preview window, since only that window is expected to
        // open modally.
        user.modalSteps.push_back([act, this](QDialog* dialog) {
            window = static_cast<TFdyPreview1*>(dialog);
            act(*window);
            return 0;
        });
        rpt.Preview();
        // The last modal dialog must be the preview window, otherwise the steps did not run in it.
        ASSERT_FALSE(user.modalClasses.empty());
        ASSERT_EQ(user.modalClasses.back(), "TFdyPreview1");
    }
    // Panel 1 holds the page status, for example " 第 1 页 共 3 页".
    static QString status(TFdyPreview1& w) { return w.Panels[1]->text(); }

    Report rpt;
    QPointer<TFdyPreview1> window;
};

}

TEST_F(PreviewWindowTest, PageButtonsStayWithinTheGeneratedPages)
{
    QStringList seen;
    preview([&](TFdyPreview1& w) {
        EXPECT_EQ(w.windowTitle(), "打印预览");
        EXPECT_EQ(w.PageCount, 3);
        EXPECT_EQ(w.ProgressBar1->value(), 100);
        seen << status(w);
        // The statuses show SB1 as first page, SB2 as previous, SB3 as next and SB4 as last;
        // previous on page 1 and next on page 3 stay where they are.
        for (QToolButton* b : {w.SB2, w.SB3, w.SB3, w.SB3, w.SB2, w.SB1, w.SB4}) {
            QTest::mouseClick(b, Qt::LeftButton);
            seen << status(w);
        }
    });
    EXPECT_EQ(seen, QStringList({" 第 1 页 共 3 页", " 第 1 页 共 3 页", " 第 2 页 共 3 页", " 第 3 页 共 3 页",
                                 " 第 3 页 共 3 页", " 第 2 页 共 3 页", " 第 1 页 共 3 页", " 第 3 页 共 3 页"}));
    // The QPointer goes null because the window is deleted once it closes.
    EXPECT_TRUE(window.isNull()) << "the preview window is freed after its run";
}

TEST_F(PreviewWindowTest, PrinterSetupWithoutAPrinterSaysSo)
{
    PdfPrinters none;
    // With no printer, both the setup button SB6 and the menu's N22 show the warning.
    preview([](TFdyPreview1& w) {
        QTest::mouseClick(w.SB6, Qt::LeftButton);
        w.N22->trigger();
    });
    ASSERT_EQ(user.messages.size(), 2u);
    for (const auto& m : user.messages) {
        EXPECT_EQ(m.text, "找不到打印机，请安装打印机！");
        EXPECT_EQ(m.caption, "警告");
        EXPECT_EQ(m.icon, ui::Icon::Warning);
    }
}

TEST_F(PreviewWindowTest, PrintSendsEveryPageToThePrinterSetUp)
{
    const QString file = folder.filePath("out.pdf");
    // The printer writes to a PDF file, so the pages printed can be counted.
    PdfPrinters printer(file);
    preview([](TFdyPreview1& w) {
        QTest::mouseClick(w.SB6, Qt::LeftButton);
        QTest::mouseClick(w.SB7, Qt::LeftButton);
    });
    EXPECT_EQ(printer.setups, 1);
    EXPECT_TRUE(user.messages.empty());
    // All three generated pages reach the printer, not only the page shown.
    EXPECT_EQ(PdfPrinters::pages(file), 3);
}

TEST_F(PreviewWindowTest, PrintWithoutAPrinterWarnsInsteadOfPretending)
{
    PdfPrinters none;
    // Printing from the menu with no printer warns once and prints nothing.
    preview([](TFdyPreview1& w) { w.N21->trigger(); });
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.last().text, "找不到打印机，请安装打印机！");
}

TEST_F(PreviewWindowTest, ZoomMenuSetsTheZoom)
{
    preview([](TFdyPreview1& w) {
        // A fixed window size makes the fit-to-page and page-width checks measurable.
        w.resize(800, 600);
        QStringList captions;
        for (QAction* a : w.PopupMenu1->actions())
            captions << a->text();
        EXPECT_EQ(captions, QStringList({"缩放—全屏", "缩放—页宽", "缩放—100%（实际打印效果）", "缩放—50%"}));
        QTest::mouseClick(w.SB5, Qt::LeftButton);
        EXPECT_TRUE(w.PopupMenu1->isVisible());
        w.PopupMenu1->hide();

        // The window opens at 100%, which N3 returns to and N4 halves.
        const double full = w.QRPreview1->scale();
        EXPECT_EQ(w.QRPreview1->zoomMode(), PreviewArea::ZoomMode::Percent);
        w.N4->trigger();
        EXPECT_DOUBLE_EQ(w.QRPreview1->scale(), full / 2);
        w.N1->trigger();
        // Full page makes the whole page height fit the viewport.
        EXPECT_LE(w.QRPreview1->widget()->height(), w.QRPreview1->viewport()->height());
        w.N2->trigger();
        EXPECT_LE(w.QRPreview1->widget()->width(), w.QRPreview1->viewport()->width());
        // Page width leaves the page no wider than the viewport and no narrower than nine tenths
        // of it.
        EXPECT_GT(w.QRPreview1->widget()->width(), w.QRPreview1->viewport()->width() * 9 / 10);
        w.N3->trigger();
        EXPECT_DOUBLE_EQ(w.QRPreview1->scale(), full);
    });
}

TEST_F(PreviewWindowTest, EscAndTheContextMenuClose)
{
    preview([](TFdyPreview1& w) {
        QTest::keyClick(w.QRPreview1, Qt::Key_Escape);
        // Esc in the preview area hides the window.
        EXPECT_FALSE(w.isVisible());
    });
    preview([](TFdyPreview1& w) {
        w.N23->trigger();
        EXPECT_FALSE(w.isVisible());
    });
}

TEST_F(PreviewWindowTest, FirstPageShowsAtOnceWhateverTheLength)
{
    // Five rows exactly fill one page and six spill onto a second; the status must give the whole
    // count as soon as the window opens.
    const std::vector<std::pair<int, QString>> cases = {
        {1, " 第 1 页 共 1 页"}, {5, " 第 1 页 共 1 页"}, {6, " 第 1 页 共 2 页"}, {12, " 第 1 页 共 3 页"}};
    for (const auto& [rows, expected] : cases) {
        DM1->AQsp1->Close();
        DM1->AQsp1->SQL.setText(QStringLiteral("select * from sp where id<=%1").arg(rows));
        DM1->AQsp1->Open();
        QString shown;
        preview([&](TFdyPreview1& w) { shown = status(w); });
        EXPECT_EQ(shown.toStdString(), expected.toStdString()) << rows << " rows";
    }
}

// Even where nothing maximises it (no window manager), the window covers the screen's
// working area.
TEST_F(PreviewWindowTest, OpensOverTheScreensAvailableArea)
{
    preview([](TFdyPreview1& w) {
        EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
        // The offscreen test screen draws a frame around it: the inner size tells.
        EXPECT_EQ(w.size(), w.screen()->availableGeometry().size());
    });
}
