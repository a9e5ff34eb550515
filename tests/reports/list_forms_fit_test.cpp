/*
 * Prints every A4 list form with two rows of over-long values and checks that nothing leaves its
 * cell. For each form, print builds a one-off query of literal columns chosen by each column's
 * alignment. It binds the report and each column's text to that query, fills the heading and every
 * total label with long values, and generates the job. The test then asks each page for misplaced
 * runs and counts how often the whole figures and codes were drawn.
 */
#include "PageText.h"
#include "ProgramFolderFixture.h"
#include "platform/db/Sql.h"
#include "platform/report/PreparedJob.h"
#include "reports/CommissionPrintForm.h"
#include "reports/DebtPrintForms.h"
#include "reports/DetailListForm.h"
#include "reports/ExchangePrintForm.h"
#include "reports/GiftPrintForm.h"
#include "reports/GoodsPrintForm.h"
#include "reports/IncomeExpensePrintForm.h"
#include "reports/MemberPrintForm.h"
#include "reports/PurchaseStatForm.h"
#include "reports/SalesStatPrintForm.h"
#include "reports/SalesTicketPrintForm.h"
#include "reports/StockPrintForm.h"
#include "reports/VendorPrintForm.h"
#include <functional>

namespace {

// Values far wider than any column: every text must stay in its cell, every figure whole.
const QString LongName = QStringLiteral("进口特级冷榨初榨橄榄油礼盒装一升装两瓶再送精美开瓶器一个");
const QString LongAddress = QStringLiteral("江城市城南区解放大道东段一千二百三十四号金色家园小区七栋二单元");
const QString LongCode = QStringLiteral("69012345678901234567");
const QString BigAmount = QStringLiteral("-12345678.99");

// Every A4 list form, filled as a list fills it but with rows of over-long values.
class ListFormsFitTest : public ProgramFolderFixture {
protected:
    // One row: a big amount for each number column (right-aligned), a long code for each
    // centred column, and long texts for the others.
    QString value(const report::DataText& text, int column) const
    {
        // A right-aligned column gets the amount, a centred column gets the code, and the rest
        // alternate by index. For example, column 1 gets the address and column 2 the name.
        if (text.Alignment == report::Align::Right)
            return BigAmount;
        if (text.Alignment == report::Align::Center)
            return LongCode;
        return column % 2 ? LongAddress : LongName;
    }
    std::vector<PageText> print(ListPrintForm& form)
    {
        QStringList columns;
        for (size_t i = 0; i < form.columns.size(); ++i)
            columns << Sql::quote(value(*form.columns[i].text, int(i))) + QStringLiteral(" as f%1").arg(i);
        // The query is kept in the fixture so the dataset the form points at lives as long as the
        // form. The next form's print replaces it only after the previous form is gone.
        rows = std::make_unique<Query>(DM1->ADOC1);
        // Joining the same select with union all gives exactly two identical rows, which is where
        // the factor 2 in the counts comes from.
        rows->SQL.setText("select " + columns.join(',') + " union all select " + columns.join(','));
        rows->Open();
        form.QuickRep1->DataSet = rows.get();
        for (size_t i = 0; i < form.columns.size(); ++i) {
            form.columns[i].text->DataSet = rows.get();
            form.columns[i].text->DataField = QStringLiteral("f%1").arg(i);
        }
        // The heading is made longer than a line, so it too must be kept inside its cell.
        form.QRLdw->Caption = QStringLiteral("城南综合便利超市连锁第一百号店铺") + LongName;
        for (report::Label* total : form.totalLabels)
            total->Caption = BigAmount;
        auto job = form.QuickRep1->prepare();
        job->generate();
        std::vector<PageText> pages;
        for (int n = 1; n <= job->PageCount(); ++n)
            pages.emplace_back(job->page(n));
        return pages;
    }

    std::unique_ptr<Query> rows;
};

}

TEST_F(ListFormsFitTest, EveryTextOfEveryListFormStaysInItsCellAndNoFigureIsCut)
{
    const std::vector<std::pair<const char*, std::function<TListForm*()>>> forms = {
        {"TFdyghs1", [] { return new TFdyghs1; }},   {"TFdysp1", [] { return new TFdysp1; }},
        {"TFdykh1", [] { return new TFdykh1; }},     {"TFdyzp1", [] { return new TFdyzp1; }},
        {"TFdykc1", [] { return new TFdykc1; }},     {"TFdycgfx1", [] { return new TFdycgfx1; }},
        {"TFdydui1", [] { return new TFdydui1; }},   {"TFdyyffx1", [] { return new TFdyyffx1; }},
        {"TFdyfkfx1", [] { return new TFdyfkfx1; }}, {"TFdyszfx1", [] { return new TFdyszfx1; }},
        {"TFdyxsgl1", [] { return new TFdyxsgl1; }}, {"TFdycgtj1", [] { return new TFdycgtj1; }},
        {"TFdyxstj1", [] { return new TFdyxstj1; }}, {"TFdyxstj2", [] { return new TFdyxstj2; }}};
    for (const auto& [name, create] : forms) {
        SCOPED_TRACE(name);
        std::unique_ptr<TListForm> form(create());
        const auto pages = print(*form);
        // Two rows plus totals must fit on one page; the checks below read only pages[0].
        ASSERT_EQ(pages.size(), 1u);
        const PageText& page = pages[0];
        // Joining the findings into one text makes a failure list every run that sits outside its
        // cell between 100 and 1900; an empty text means none do.
        EXPECT_EQ(page.misplaced(100, 1900).join(QLatin1Char('\n')), QString());
        // Each figure of the two rows and each total reads back whole.
        auto drawn = [&](const QString& text) {
            // Only a run whose text equals the whole value counts, so a figure that is clipped or
            // split over lines is missed and the count falls short.
            return std::count_if(page.runs.begin(), page.runs.end(), [&](const auto& r) { return r.text == text; });
        };
        auto columns = [&](report::Align align) {
            return std::ranges::count_if(form->columns, [&](const ListPrintColumn& c) { return c.text->Alignment == align; });
        };
        // For example, a form with three right-aligned columns and two total labels must draw
        // BigAmount 2*3 + 2 = 8 times.
        EXPECT_EQ(drawn(BigAmount), 2 * columns(report::Align::Right) + qsizetype(form->totalLabels.size()));
        EXPECT_EQ(drawn(LongCode), 2 * columns(report::Align::Center));
    }
}
