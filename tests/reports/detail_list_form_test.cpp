/*
 * Tests the printed detail list. Each test fills cgfx, opens DM1->AQcgfx1 on a chosen filter, and
 * calls ListPrint::print on a TFdycgfx1 form. While the preview window is up, a queued modal step
 * copies every page of its prepared job into PageText. The assertions read those pages back,
 * either as rows of text or as positioned runs and ruled lines, and check the title, heading, row
 * order, totals, page count and column positions. The fixture owns the form and expects that
 * deleting it resets the Fdycgfx1 global.
 */
#include "PageText.h"
#include "ProgramFolderFixture.h"
#include "common/ListPrint.h"
#include "common/PreviewWindow.h"
#include "platform/report/PreparedJob.h"
#include "platform/report/PreviewArea.h"
#include "reports/DetailListForm.h"

namespace {

// The purchase list's print of its query on the detail-list form, with the previewed pages
// captured inside the preview window.
class DetailListFormTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        // The shop name set here starts the printed title, which is why the first row reads
        // "测试商店采购明细表".
        exec("update danwei set mcdy='测试商店'");
        DM1->ATdanwei1->Close();   // the print opens it again
        // The global and the fixture point at the same form, so TearDown can delete it through the
        // fixture and then check that the global was cleared.
        Fdycgfx1 = form = new TFdycgfx1;
    }
    void TearDown() override
    {
        delete form;
        EXPECT_EQ(Fdycgfx1, nullptr);
        ProgramFolderFixture::TearDown();
    }
    void addLine(const QString& day, const QString& code, const QString& name, const QString& qty, const QString& price,
                 const QString& amount)
    {
        exec(QStringLiteral("insert into cgfx (shbj,rq,txm,ppgg,dw,sl,jg,je) values ('已审核','%1','%2','%3','瓶',%4,%5,%6)")
                 .arg(day, code, name, qty, price, amount));
    }
    // The filter is pasted in as given, so an empty string lists the whole table in id order.
    void openList(const QString& where)
    {
        DM1->AQcgfx1->Close();
        DM1->AQcgfx1->SQL.setText("SELECT * FROM cgfx " + where + " order by id");
        DM1->AQcgfx1->Open();
    }
    // Prints as the purchase list does and answers the pages that the preview window showed.
    std::vector<PageText> print(const QStringList& totals)
    {
        std::vector<PageText> pages;
        // The step runs while the preview dialog is shown modally inside ListPrint::print, which
        // is why capturing pages by reference works. It copies pages 1 to PageCount and returns 0
        // to answer the dialog.
        user.modalSteps.push_back([&](QDialog* dialog) {
            auto* job = static_cast<TFdyPreview1*>(dialog)->QRPreview1->job();
            for (int n = 1; n <= job->PageCount(); ++n)
                pages.emplace_back(job->page(n));
            return 0;
        });
        // Totals are passed as finished text, and the print shows them as given without adding up
        // the rows.
        ListPrint::print(*form, {.query = DM1->AQcgfx1, .titleSuffix = "采购明细表", .totals = totals});
        return pages;
    }

    TFdycgfx1* form;
};

}

TEST_F(DetailListFormTest, PrintsTheListInItsSortedOrderWithTheTotalsAsTheyStand)
{
    addLine("2026-12-12", "6901", "可乐", "2", "3.5", "7");
    addLine("2026-12-12", "6902", "矿泉水", "10", "1.2", "12");
    addLine("2026-12-12", "6903", "饼干", "1", "8.8", "8.8");
    openList("where rq='2026-12-12'");
    // The sort is set after Open and overrides the query's order by id: rows print as 6903, 6902,
    // 6901.
    DM1->AQcgfx1->setSort("txm DESC");

    // These match the rows: 2+10+1 = 13 and 7+12+8.8 = 27.8.
    const auto pages = print({"13", "27.8"});
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].rows(), QStringList({"测试商店采购明细表", "日期 编码 商品名称 单位 数量 单价 金额",
                                            "2026-12-12 6903 饼干 瓶 1 8.8 8.8",
                                            "2026-12-12 6902 矿泉水 瓶 10 1.2 12",
                                            "2026-12-12 6901 可乐 瓶 2 3.5 7",
                                            "总计 13 27.8", "（1"}));
    EXPECT_EQ(form->QuickRep1->ReportTitle, "打印预览");
    EXPECT_EQ(user.modalClasses, std::vector<QString>{"TFdyPreview1"});
}

TEST_F(DetailListFormTest, AFilteredListPrintsOnlyItsRowsAndTotalsAreNotRecomputed)
{
    addLine("2026-12-11", "6901", "可乐", "2", "3.5", "7");
    addLine("2026-12-12", "6902", "矿泉水", "10", "1.2", "12");
    openList("where rq='2026-12-12'");

    const auto pages = print({"99", ""});
    ASSERT_EQ(pages.size(), 1u);
    // mid(2) skips the title and the column heading. The 2026-12-11 line is filtered out, and the
    // total still prints 99 although the one row has 10. The empty second total adds nothing to
    // the row.
    EXPECT_EQ(pages[0].rows().mid(2), QStringList({"2026-12-12 6902 矿泉水 瓶 10 1.2 12", "总计 99", "（1"}));
}

TEST_F(DetailListFormTest, ColumnsAndRulesStandWhereTheFormPlacesThem)
{
    addLine("2026-12-12", "6901", "可乐", "2", "3.5", "7");
    addLine("2026-12-12", "6902", "矿泉水", "10", "1.2", "12");
    openList("");
    const auto pages = print({"12", "19"});
    ASSERT_EQ(pages.size(), 1u);
    const PageText& page = pages[0];
    // Positions are in tenths of a millimetre, so left + 572 puts the name 57.2 mm to the right of
    // the margin.
    const double left = 100;   // the 10 mm margin
    EXPECT_NEAR(page.find("可乐")->x, left + 572, 1);
    const auto* qty = page.find("10");
    // Numbers are checked by their right edge (x + width), not by their start.
    EXPECT_NEAR(qty->x + qty->width, left + 1434, 2);
    const auto* total = page.find("19");
    ASSERT_TRUE(qty && total);
    EXPECT_NEAR(total->x + total->width, left + 1881, 2);
    // Column head, two rows and the totals row: the name and unit share one cell in the totals.
    EXPECT_EQ(page.verticalLinesAt(left + 250), 4);
    EXPECT_EQ(page.verticalLinesAt(left + 552), 3);
    EXPECT_EQ(page.verticalLinesAt(left + 1102), 3);
    EXPECT_EQ(page.verticalLinesAt(left + 1451), 4);
    EXPECT_EQ(page.find("测试商店采购明细表")->font.pixelSize(), 49);
}

TEST_F(DetailListFormTest, ALongListRunsOverPagesWithHeadsOnEachAndTotalsOnTheLast)
{
    // With fifty lines of quantity 1 and amount 2, the totals are 50 and 100.
    for (int i = 1; i <= 50; ++i)
        addLine("2026-12-12", QString::number(6900 + i), "商品" + QString::number(i), "1", "2", "2");
    openList("");
    const auto pages = print({"50", "100"});
    ASSERT_EQ(pages.size(), 2u);
    const auto first = pages[0].rows(), second = pages[1].rows();
    EXPECT_EQ(first.mid(0, 2), second.mid(0, 2));
    // Each page has a title, a column heading and a last row starting with its page number, which
    // makes 3 rows. The 50 lines come on top, and the totals row appears only once: 2*3 + 50 + 1 =
    // 57.
    EXPECT_EQ(first.size() + second.size(), 2 * 3 + 50 + 1);
    EXPECT_EQ(first.last(), "（1");
    EXPECT_EQ(second.last(), "（2");
    EXPECT_EQ(second.at(second.size() - 2), "总计 50 100");
    EXPECT_EQ(second.at(second.size() - 3), "2026-12-12 6950 商品50 瓶 1 2 2");
}
