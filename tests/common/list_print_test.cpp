/*
 * Tests ListPrint::print, which fills a ListPrintForm shared by several lists from a job and
 * previews it. The fixture builds a report with a title label in the page header, a header label
 * over a name column, a detail band of two data texts (mc and lxr), and a summary label for one
 * total. Its preview hook generates the job, counts the previews and keeps the text rows of page
 * 1. Each test builds a job that names the vendors query, a title suffix and the total "7", then
 * checks the refusals or the rows printed.
 */
#include "PageText.h"
#include "ProgramFolderFixture.h"
#include "common/ListPrint.h"
#include "platform/report/PreparedJob.h"
#include "platform/report/Report.h"

using namespace report;

namespace {

// A bare list form: title, two columns (name under its head, contact person) and one total,
// previewed through a recording hook.
class ListPrintTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        // The form only points at widgets owned by rpt; each column pairs an optional header label
        // with a detail text and its default field.
        form.QuickRep1 = &rpt;
        form.QRLdw = rpt.addBand(BandType::PageHeader, 90)->add<Label>(QRect(0, 0, 1900, 90), "", Align::Center, FontSpec{});
        head = rpt.addBand(BandType::ColumnHeader, 60)->add<Label>(QRect(0, 0, 500, 60), "名称", Align::Left, FontSpec{});
        auto* detail = rpt.addBand(BandType::Detail, 60);
        form.columns = {{head, detail->add<DataText>(QRect(0, 0, 500, 60), Align::Left, FontSpec{}), "mc"},
                        {nullptr, detail->add<DataText>(QRect(500, 0, 500, 60), Align::Right, FontSpec{}), "lxr"}};
        form.totalLabels = {rpt.addBand(BandType::Summary, 60)->add<Label>(QRect(500, 0, 500, 60), "", Align::Right, FontSpec{})};
        // The hook stands in for showing a preview window; rows holds page 1's lines top to
        // bottom.
        rpt.OnPreview = [this](PreparedJob& job) {
            job.generate();
            ++previews;
            rows = PageText(job.page(1)).rows();
        };
    }
    void openGhs(const QString& sql)
    {
        // The query is closed first so that the new SQL is used when it opens again.
        DM1->AQghs1->Close();
        DM1->AQghs1->SQL.setText(sql);
        DM1->AQghs1->Open();
    }
    ListPrint::Job job() { return {.query = DM1->AQghs1, .titleSuffix = "厂商信息表", .totals = {"7"}}; }

    Report rpt;
    ListPrintForm form;
    Label* head;
    int previews = 0;
    QStringList rows;
};

}

TEST_F(ListPrintTest, GuardsRefuseAnUnopenedOrEmptyList)
{
    struct Case {
        bool open;
        QString noData, expected;
    };
    // A closed query gives the not-open message whatever noDataText says; an open but empty table
    // gives the job's own no-data text.
    for (const Case& c : {Case{false, ListPrint::NoData, "数据表未打开，请先查询！"},
                          Case{true, ListPrint::NoData, "没有数据可打印，请先查询！"},
                          Case{true, ListPrint::NoDataStatistics, "没有数据可打印，请先统计！"},
                          Case{true, ListPrint::NoTickets, "没有单据可打印，请先查询！"}}) {
        DM1->AQghs1->Close();
        if (c.open)
            openGhs("select * from ghs");
        auto j = job();
        j.noDataText = c.noData;
        ListPrint::print(form, j);
        ASSERT_FALSE(user.messages.empty());
        EXPECT_EQ(user.last().text, c.expected);
        EXPECT_EQ(user.last().caption, "警告");
        EXPECT_EQ(user.last().icon, ui::Icon::Warning);
    }
    // No refusal reaches the preview.
    EXPECT_EQ(previews, 0);
}

TEST_F(ListPrintTest, FillsTheFormFromTheShopTheQueryAndTheTotalsThenPreviews)
{
    // The doubled quote is SQL escaping; the shop name from danwei goes in front of the title
    // suffix.
    exec("update danwei set mcdy='小王''s 便利店'");
    // Closing the shop table checks that printing opens it again.
    DM1->ATdanwei1->Close();
    exec("insert into ghs (mc, lxr) values ('甲厂', '张三')");
    exec("insert into ghs (mc, lxr) values ('乙厂', '李四')");
    openGhs("select * from ghs order by id");
    DM1->AQghs1->setSort("mc DESC");   // a title click: descending, and 甲 comes after 乙 in code order

    auto j = job();
    // A column entry without a field changes only the header caption.
    j.columns = {{head, "厂商名称"}};
    ListPrint::print(form, j);

    EXPECT_TRUE(DM1->ATdanwei1->Active());
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(rpt.ReportTitle, "打印预览");
    // The expected rows are the title, the header, the two rows in the sort order (name, then
    // contact) and the total.
    EXPECT_EQ(rows, QStringList({"小王's 便利店厂商信息表", "厂商名称", "甲厂 张三", "乙厂 李四", "7"}));
    EXPECT_TRUE(user.messages.empty());
}

// A form several lists share: the list printing heads a column and fills it with its own field,
// for its print only; the next list prints the form's own field there.
TEST_F(ListPrintTest, AColumnTheListFillsItselfShowsItsFieldForThatPrintOnly)
{
    exec("insert into ghs (mc, lxr, lxdh) values ('甲厂', '张三', '5550123')");
    openGhs("select * from ghs");

    auto j = job();
    // The third element makes this print fill the column from lxdh instead of mc.
    j.columns = {{head, "电话", "lxdh"}};
    ListPrint::print(form, j);
    EXPECT_EQ(rows.mid(1, 2), QStringList({"电话", "5550123 张三"}));

    // Without a field, the column shows mc again, so the earlier field was not kept on the form.
    j.columns = {{head, "名称"}};
    ListPrint::print(form, j);
    EXPECT_EQ(rows.mid(1, 2), QStringList({"名称", "甲厂 张三"}));
}
