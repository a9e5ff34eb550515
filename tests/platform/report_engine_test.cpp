/*
 * Tests the report engine. A Report is built from bands holding labels, data texts, page numbers
 * and shapes. prepare() gives a PreparedJob whose generate() lays out the pages, and PageText
 * reads each page back as rows of text. fill() inserts rows into the sp table through DbFixture
 * and binds the report and its detail texts to one query ordered by id. The tests cover paging,
 * where the summary lands, first and last page options, row order, progress signals, font mapping,
 * clipping and shrinking of texts, word wrap, PDF output, printing and preview.
 */
#include "PageText.h"
#include "PdfPrinters.h"
#include "ScriptedInteraction.h"
#include "db_fixture.h"
#include "platform/report/PreparedJob.h"
#include "platform/report/Printers.h"
#include "platform/report/Report.h"
#include <QImage>
#include <QPainter>
#include <QSignalSpy>

using namespace report;

namespace {

// A report on a small page whose body holds three detail rows:
// 500 high inside the margins = header 100 + column header 50 + three rows of 100 + footer 50.
class ReportTest : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        rpt.PaperSize = QSize(1000, 600);
        rpt.Margins = QMargins(50, 50, 50, 50);
        rpt.addBand(BandType::PageHeader, 100)->add<Label>(QRect(0, 0, 900, 100), "货品清单", Align::Center, FontSpec{"黑体", 14, true});
        rpt.addBand(BandType::ColumnHeader, 50)->add<Label>(QRect(0, 0, 300, 50), "名称", Align::Center, FontSpec{});
        auto* detail = rpt.addBand(BandType::Detail, 100);
        name = detail->add<DataText>(QRect(0, 0, 300, 100), Align::Left, FontSpec{});
        qty = detail->add<DataText>(QRect(300, 0, 300, 100), Align::Right, FontSpec{});
        // The summary is 100 high, as tall as a detail row. It fits on a page only when at most
        // two detail rows are already there; otherwise it moves to a new page.
        rpt.addBand(BandType::Summary, 100)->add<Label>(QRect(0, 0, 300, 100), "总计", Align::Center, FontSpec{});
        // The caption is drawn before the number, giving texts such as "（1" on page one.
        rpt.addBand(BandType::PageFooter, 50)->add<PageNumber>(QRect(800, 0, 100, 50), "（", Align::Left, FontSpec{"宋体", 9});
    }
    void fill(int rows)
    {
        for (int i = 1; i <= rows; ++i)
            exec(QStringLiteral("insert into sp (txm, ppgg, kcsl) values ('%1', '货%1', %2)").arg(i).arg(i * 1.5));
        data = open("select * from sp order by id");
        // The report and both data texts read the same query.
        rpt.DataSet = name->DataSet = qty->DataSet = data.get();
        name->DataField = "ppgg";
        qty->DataField = "kcsl";
    }
    std::vector<QStringList> pages(PreparedJob& job)
    {
        // PageText turns each page's drawn texts into rows, one string per line.
        job.generate();
        std::vector<QStringList> out;
        for (int n = 1; n <= job.PageCount(); ++n)
            out.push_back(PageText(job.page(n)).rows());
        return out;
    }

    Report rpt;
    DataText *name, *qty;
    std::unique_ptr<Query> data;
};

}

TEST_F(ReportTest, BandsStackDownThePagesWithHeadersFootersAndOneSummary)
{
    // Seven rows at three per page split as 3, 3 and 1. The summary fits after the single row on
    // page 3.
    fill(7);
    auto job = rpt.prepare();
    const auto p = pages(*job);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0], QStringList({"货品清单", "名称", "货1 1.5", "货2 3", "货3 4.5", "（1"}));
    EXPECT_EQ(p[1], QStringList({"货品清单", "名称", "货4 6", "货5 7.5", "货6 9", "（2"}));
    EXPECT_EQ(p[2], QStringList({"货品清单", "名称", "货7 10.5", "总计", "（3"}));
}

TEST_F(ReportTest, PageCountFollowsRowsAndTheSummaryMovesOnWhenItDoesNotFit)
{
    struct Case { int rows; int pages; };
    // Three rows fill a page, so 3 rows push the summary onto page 2 and 6 rows onto page 3. 8
    // rows leave two on page 3, where the summary still fits.
    for (const Case c : {Case{0, 1}, Case{2, 1}, Case{3, 2}, Case{6, 3}, Case{8, 3}}) {
        SCOPED_TRACE(c.rows);
        exec("delete from sp");
        fill(c.rows);
        auto job = rpt.prepare();
        const auto p = pages(*job);
        ASSERT_EQ(int(p.size()), c.pages);
        EXPECT_TRUE(p.back().contains("总计"));
        for (size_t i = 0; i + 1 < p.size(); ++i)
            EXPECT_FALSE(p[i].contains("总计"));
    }
}

TEST_F(ReportTest, FirstPageHeaderAndLastPageFooterOptions)
{
    fill(4);
    // Without the first header, page 1 has 500 - 50 - 50 = 400 for rows, enough for all four. Page
    // 2 then starts with the header and, lacking a footer, ends on the summary.
    rpt.FirstPageHeader = false;
    rpt.LastPageFooter = false;
    auto job = rpt.prepare();
    const auto p = pages(*job);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].first(), "名称");
    EXPECT_EQ(p[0].last(), "（1");
    EXPECT_EQ(p[1].first(), "货品清单");
    EXPECT_EQ(p[1].last(), "总计");
}

TEST_F(ReportTest, RowsPrintInTheQuerysCurrentOrderFromItsFirstRow)
{
    fill(3);
    data->setSort("kcsl DESC");
    // The query is sorted descending and its cursor left on the last row. The report must still
    // start from the sorted order's first row.
    data->Last();
    auto job = rpt.prepare();
    const auto p = pages(*job);
    // mid(2, 3) skips the header and column header rows.
    EXPECT_EQ(p[0].mid(2, 3), QStringList({"货3 4.5", "货2 3", "货1 1.5"}));
}

TEST_F(ReportTest, PagesAreBuiltOnceWithProgress)
{
    fill(7);
    auto job = rpt.prepare();
    QSignalSpy added(job.get(), &PreparedJob::pageAdded);
    QSignalSpy progress(job.get(), &PreparedJob::progress);
    job->generate();
    // A second generate() must add no pages: seven rows still give exactly three pageAdded
    // signals.
    job->generate();
    EXPECT_EQ(added.count(), 3);
    EXPECT_EQ(added.last().at(0).toInt(), 3);
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last().at(0).toInt(), 100);
    // After generating, the query is back in Browse state with its controls enabled.
    EXPECT_EQ(data->State(), DataSetState::Browse);
    EXPECT_FALSE(data->ControlsDisabled());
}

TEST_F(ReportTest, ChineseTextsUseTheMappedFamilies)
{
    fill(1);
    auto job = rpt.prepare();
    job->generate();
    PageText page(job->page(1));
    // The header asked for 黑体 bold and the column header for the default FontSpec. The job draws
    // them in the families checked here.
    EXPECT_EQ(page.find("货品清单")->font.family(), "Noto Sans CJK SC");
    EXPECT_TRUE(page.find("货品清单")->font.bold());
    EXPECT_EQ(page.find("名称")->font.family(), "Noto Serif CJK SC");
}

TEST_F(ReportTest, ATextStaysInItsCellAndAFigureIsNeverCut)
{
    struct Case {
        QString caption;
        int left, width;
        Align align;
        QString drawn;   // "…" at the end: the caption cut short
        int size;        // pixels; 0: smaller than the 35 of 10 pt
    };
    // Each label is 60 high. A long Chinese caption shrinks from 35 to 28 pixels and is cut with
    // an ellipsis. Amounts, codes and timestamps are never cut; they get a smaller font instead.
    // The last label spans 700 to 1100, past the 900 printable width.
    const Case cases[] = {
        {"矿泉水", 0, 300, Align::Left, "矿泉水", 35},
        {"进口特级冷榨初榨橄榄油礼盒装", 0, 300, Align::Left, "进口特级冷榨初榨橄…", 28},
        {"-12345678.99", 0, 150, Align::Right, "-12345678.99", 0},
        {"￥-1234.5", 0, 100, Align::Right, "￥-1234.5", 0},
        {"XS202612120001", 0, 150, Align::Center, "XS202612120001", 0},
        {"2026-12-12  10:30:05", 0, 200, Align::Left, "2026-12-12  10:30:05", 0},
        {"城南综合便利超市", 700, 400, Align::Left, "城南综合便利…", 28},   // cut at the printable width
    };
    Report r;
    r.PaperSize = QSize(1000, 600);
    r.Margins = QMargins(50, 50, 50, 50);
    // The title band has one 60-pixel row per case, so every label sits on its own line.
    auto* title = r.addBand(BandType::Title, 60 * int(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i)
        title->add<Label>(QRect(cases[i].left, 60 * i, cases[i].width, 60), cases[i].caption, cases[i].align, FontSpec{});
    auto job = r.prepare();
    job->generate();
    const PageText page(job->page(1));
    // misplaced is given the left margin 50 and the printable width 900. The joined result must be
    // empty.
    EXPECT_EQ(page.misplaced(50, 900).join('\n'), QString());
    ASSERT_EQ(page.runs.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].caption.toStdString());
        const auto& run = page.runs[i];
        EXPECT_EQ(run.text, cases[i].drawn);
        if (cases[i].size)
            EXPECT_EQ(run.font.pixelSize(), cases[i].size);
        else
            EXPECT_LT(run.font.pixelSize(), 35);
    }
}

TEST_F(ReportTest, ATextsClipEndsWithItSoTheRulesDrawnLaterShowInThePreview)
{
    Report r;
    r.PaperSize = QSize(1000, 600);
    r.Margins = QMargins(50, 50, 50, 50);
    r.addBand(BandType::Title, 100)->add<Label>(QRect(600, 0, 300, 60), "货品", Align::Left, FontSpec{});
    // This 2-wide vertical rule is drawn after the title's label, which sits far to the right at x
    // 600.
    r.addBand(BandType::ColumnHeader, 100)->add<Shape>(QRect(99, 0, 2, 60), ShapeKind::VertLine);
    auto job = r.prepare();
    job->generate();
    // Drawn as the preview draws a page.
    QImage screen(500, 300, QImage::Format_RGB32);
    screen.fill(Qt::white);
    QPainter painter(&screen);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // At scale 0.5 the rule at layout x 99 plus margin 50 lands near screen x 74, inside the 70 to
    // 79 scan. The column header band starts at (50 + 100) * 0.5 = 75, so y 90 crosses the rule.
    playPage(painter, job->page(1), 0.5);
    painter.end();
    int darkest = 255;   // along the rule, far left of the text's cell
    for (int x = 70; x < 80; ++x)
        darkest = std::min(darkest, qGray(screen.pixel(x, 90)));
    EXPECT_LT(darkest, 200);
}

TEST_F(ReportTest, AWrappedTextTakesFurtherRowsThatPushTheRowsBelowAndThePageBreak)
{
    // This row is inserted before fill() so it gets the first id and prints first. Wrapped onto a
    // second line, it takes two rows' room, which pushes 货2 to page 2.
    exec("insert into sp (txm, ppgg, kcsl) values ('0', '进口特级冷榨初榨橄榄油礼盒', 0.5)");
    fill(2);
    name->WordWrap = true;
    auto job = rpt.prepare();
    const auto p = pages(*job);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0], QStringList({"货品清单", "名称", "进口特级冷榨初榨 0.5", "橄榄油礼盒", "货1 1.5", "（1"}));
    EXPECT_EQ(p[1], QStringList({"货品清单", "名称", "货2 3", "总计", "（2"}));
    EXPECT_EQ(PageText(job->page(1)).misplaced(50, 900).join('\n'), QString());
}

TEST_F(ReportTest, WritesEveryPageAsPdf)
{
    fill(7);
    const QString pdfFile = dir.filePath("list.pdf");
    rpt.prepare()->writePdf(pdfFile);
    EXPECT_EQ(PdfPrinters::pages(pdfFile), 3);
}

TEST_F(ReportTest, DirectPrintGoesToTheDefaultPrinterAndFailsWithoutOne)
{
    fill(4);
    {
        // While this object lives there is no default printer, so Print() must throw ReportError.
        PdfPrinters none{QString()};
        try {
            rpt.Print();
            FAIL() << "printed without a printer";
        } catch (const ReportError& e) {
            EXPECT_EQ(e.message(), "找不到打印机，请安装打印机！");
        }
    }
    const QString pdfFile = dir.filePath("printed.pdf");
    PdfPrinters pdf{pdfFile};
    rpt.Print();
    // Four rows print as two pages: three rows, then one row and the summary.
    EXPECT_EQ(PdfPrinters::pages(pdfFile), 2);
}

TEST_F(ReportTest, WithoutAHookTheEnginesOwnPreviewShowsTheJob)
{
    fill(4);
    ScriptedInteraction user;
    int shown = -1;
    // The scripted step stands in for the user at the first modal dialog and returns 0.
    user.modalSteps.push_back([&](QDialog*) {
        shown = 0;
        return 0;
    });
    rpt.Preview();
    EXPECT_EQ(user.modalClasses, std::vector<QString>{"report::DefaultPreview"});
    EXPECT_EQ(shown, 0);

    PreparedJob* hooked = nullptr;
    // With OnPreview set, Preview() calls the hook and opens no dialog of its own, so the recorded
    // count stays at 1.
    rpt.OnPreview = [&](PreparedJob& job) { hooked = &job; };
    rpt.Preview();
    EXPECT_NE(hooked, nullptr);
    EXPECT_EQ(user.modalClasses.size(), 1u);
}
