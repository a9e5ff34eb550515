/*
 * Lays a banded report out as pages. prepare() wraps a PageBuilder run in a PreparedJob, so layout
 * happens only when the job is generated. The builder opens each page with the title (first page
 * only), the page header and the column header. It places the detail band once per data row and
 * then the summary, starting a new page whenever a band would pass the footer's top, and closes
 * each page with the footer. Each band works out its items' cells so that word-wrapped texts that
 * grow push the items below them down.
 */
#include "Report.h"
#include "DefaultPreview.h"
#include "PreparedJob.h"
#include "TextFit.h"
#include "platform/db/Query.h"
#include <QPainter>
#include <QPicture>
#include <algorithm>
#include <numeric>

namespace report {

namespace {

// Stacks the bands down the pages, one picture per page.
class PageBuilder {
public:
    // bottom_ is where the footer starts: for example 2970 - 100 bottom margin - 150 footer =
    // 2720.
    PageBuilder(const Report& report, PreparedJob& job)
        : report_(report), job_(job),
          footer_(report.band(BandType::PageFooter)),
          bottom_(report.PaperSize.height() - report.Margins.bottom() - (footer_ ? footer_->Height : 0)),
          width_(report.printableWidth())
    {
    }

    void run()
    {
        startPage();
        // Detail rows print only when a detail band exists and the data set is set and open.
        if (const Band* detail = report_.band(BandType::Detail); detail && report_.DataSet && report_.DataSet->Active())
            details(*detail, *report_.DataSet);
        if (const Band* summary = report_.band(BandType::Summary))
            place(*summary);
        // true lets LastPageFooter decide whether the final page gets a footer.
        finishPage(true);
    }

private:
    void details(const Band& detail, Query& data)
    {
        const int rows = data.RecordCount();
        int done = 0, percent = -1;
        // Controls are turned off while the cursor walks the rows and turned back on both after
        // the loop and when a band throws.
        data.DisableControls();
        try {
            for (data.First(); !data.Eof(); data.Next()) {
                place(detail);
                // Progress is emitted only when the percent changes: with 250 rows, row 1 gives 0,
                // row 3 gives 1, and so on up to 100.
                if (const int p = ++done * 100 / rows; p != percent)
                    emit job_.progress(percent = p);
            }
        } catch (...) {
            data.EnableControls();
            throw;
        }
        data.EnableControls();
    }

    // Prints a band below the last one, on a new page when it does not fit above the footer.
    void place(const Band& band)
    {
        // The y_ > bodyTop_ test keeps a band that is too tall for a page on the current page,
        // rather than leaving a page with nothing but headers.
        if (y_ + band.height(number_, width_) > bottom_ && y_ > bodyTop_) {
            finishPage(false);
            startPage();
        }
        printHere(band);
    }

    void startPage()
    {
        ++number_;
        picture_ = QPicture();
        // The bounding rect is set to the whole paper, not only to what gets drawn.
        picture_.setBoundingRect(QRect(QPoint(0, 0), report_.PaperSize));
        painter_.begin(&picture_);
        y_ = report_.Margins.top();
        if (const Band* title = report_.band(BandType::Title); title && number_ == 1)
            printHere(*title);
        // The page header goes on page 1 only when FirstPageHeader is set.
        if (const Band* header = report_.band(BandType::PageHeader); header && (number_ > 1 || report_.FirstPageHeader))
            printHere(*header);
        if (const Band* columns = report_.band(BandType::ColumnHeader))
            printHere(*columns);
        // bodyTop_ marks where the bands start, below the headers.
        bodyTop_ = y_;
    }

    void finishPage(bool last)
    {
        if (footer_ && (!last || report_.LastPageFooter))
            footer_->print(painter_, QPoint(report_.Margins.left(), bottom_), number_, width_);
        painter_.end();
        job_.addPage(picture_);
    }

    void printHere(const Band& band)
    {
        y_ += band.print(painter_, QPoint(report_.Margins.left(), y_), number_, width_);
    }

    const Report& report_;
    PreparedJob& job_;
    const Band* footer_;
    const int bottom_, width_;
    QPicture picture_;
    QPainter painter_;
    int number_ = 0, y_ = 0, bodyTop_ = 0;
};

}

QStringList Text::rows(int page, int width) const
{
    // Without word wrap the text stays one row, whatever its width.
    return WordWrap ? wrapped(text(page), reportFont(Font), width) : QStringList{text(page)};
}

int Text::height(int page, int width) const
{
    // Each wrapped row takes the item's designed height, so three rows of a 50-high item give 150.
    return WordWrap ? int(rows(page, width).size()) * Geometry.height() : Geometry.height();
}

void Text::print(QPainter& painter, const QRect& cell, int page) const
{
    const int rowHeight = Geometry.height();
    const QStringList all = rows(page, cell.width());
    for (int i = 0; i < all.size(); ++i)
        printRow(painter, QRect(cell.left(), cell.top() + i * rowHeight, cell.width(), rowHeight), all[i]);
}

void Text::printRow(QPainter& painter, const QRect& cell, const QString& row) const
{
    if (row.isEmpty() || cell.width() <= 0)
        return;
    // The Alignment value indexes this table, so the order is left, centre, right.
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const Fitted fit = fitted(row, reportFont(Font), cell.width());
    // The clip keeps the text to its cell's width; it reaches a row above and below so that a
    // tight row keeps the tails of its glyphs. It is switched off after the text rather than
    // restored: a recorded page replayed with antialiasing (the preview) would keep a restored
    // clip and lose every rule drawn after the text.
    painter.setClipRect(cell.adjusted(0, -cell.height(), 0, cell.height()));
    painter.setFont(fit.font);
    painter.setPen(Color);
    painter.drawText(cell, horizontal[int(Alignment)] | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, fit.text);
    painter.setClipping(false);
}

QString DataText::text(int) const
{
    // The text is empty without an open data set, or once the cursor is past the last row.
    if (!DataSet || !DataSet->Active() || DataSet->Eof())
        return {};
    // A field the data set does not have prints nothing (a form shared by several queries).
    const int field = DataSet->fieldIndex(DataField);
    return field < 0 ? QString() : DataSet->Fields(field).AsString();
}

void Shape::print(QPainter& painter, const QRect& r, int) const
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    switch (Kind) {
    case ShapeKind::TopAndBottom:
        painter.drawLine(r.left(), r.top(), r.left() + r.width(), r.top());
        painter.drawLine(r.left(), r.top() + r.height(), r.left() + r.width(), r.top() + r.height());
        break;
    case ShapeKind::VertLine: {
        const int x = r.left() + r.width() / 2;
        painter.drawLine(x, r.top(), x, r.top() + r.height());
        break;
    }
    case ShapeKind::HorzLine: {
        const int y = r.top() + r.height() / 2;
        painter.drawLine(r.left(), y, r.left() + r.width(), y);
        break;
    }
    case ShapeKind::Rectangle:
        painter.drawRect(QRect(r.topLeft(), r.size()));
        break;
    }
}

Band::Layout Band::layout(int page, int width) const
{
    // Cells start empty, and the band's height starts at its designed Height.
    Layout out{std::vector<QRect>(items_.size()), Height};
    // Top to bottom: an item moves down as far as the lowest item above it has grown or moved.
    std::vector<size_t> order(items_.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // A stable sort keeps items with the same top in the order they were added.
    std::ranges::stable_sort(order, {}, [this](size_t i) { return items_[i]->Geometry.top(); });
    std::vector<int> lowered(items_.size(), 0);   // how far each item's bottom moved down
    for (size_t n = 0; n < order.size(); ++n) {
        const Printable& item = *items_[order[n]];
        const QRect& g = item.Geometry;
        int shift = 0;
        // Only items wholly above this one push it down; an item that overlaps it vertically does
        // not.
        for (size_t m = 0; m < n; ++m)
            if (const QRect& above = items_[order[m]]->Geometry; above.top() + above.height() <= g.top())
                shift = std::max(shift, lowered[order[m]]);
        // Items are clipped to the width: an item from 1800 to 2100 in a width of 1900 gets
        // 1800..1900, 100 wide.
        const int left = std::clamp(g.left(), 0, width), right = std::clamp(g.left() + g.width(), 0, width);
        const int height = item.height(page, right - left);
        out.cells[order[n]] = QRect(left, g.top() + shift, right - left, height);
        // Example: an item 50 high that moved 20 and grew to 150 has lowered = 20 + 150 - 50 =
        // 120, and the band grows by the same amount.
        lowered[order[n]] = shift + height - g.height();
        out.height = std::max(out.height, Height + lowered[order[n]]);
    }
    return out;
}

int Band::height(int page, int width) const { return layout(page, width).height; }

int Band::print(QPainter& painter, QPoint origin, int page, int width) const
{
    const Layout placed = layout(page, width);
    for (size_t i = 0; i < items_.size(); ++i)
        items_[i]->print(painter, placed.cells[i].translated(origin), page);
    return placed.height;
}

Report::Report(QObject* parent) : QObject(parent) {}
Report::~Report() = default;

Band* Report::addBand(BandType type, int height)
{
    // Each band type appears once: adding a type again destroys the band it had before.
    std::erase_if(bands_, [type](const auto& b) { return b->Type == type; });
    bands_.push_back(std::make_unique<Band>(type, height));
    return bands_.back().get();
}

Band* Report::band(BandType type) const
{
    for (const auto& b : bands_)
        if (b->Type == type)
            return b.get();
    return nullptr;
}

std::unique_ptr<PreparedJob> Report::prepare()
{
    // The job keeps `this`, so the report has to live until the job has generated its pages.
    return std::make_unique<PreparedJob>(PaperSize, Margins, ReportTitle, [this](PreparedJob& job) { PageBuilder(*this, job).run(); });
}

void Report::Preview()
{
    auto job = prepare();
    // A preview hook, when set, takes the job instead of the built-in dialog; the job is destroyed
    // when Preview returns.
    if (OnPreview)
        OnPreview(*job);
    else
        DefaultPreview::show(*job);
}

void Report::Print()
{
    auto job = prepare();
    // print() generates the pages first and throws ReportError when no printer is found.
    job->print();
}

}
