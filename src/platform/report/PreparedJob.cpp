#include "PreparedJob.h"
#include "Printers.h"
#include "Report.h"
#include "platform/db/Query.h"
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace report {

namespace {

// Stacks the bands down the pages, one picture per page.
class PageBuilder {
public:
    PageBuilder(const Report& report, PreparedJob& job, std::vector<QPicture>& pages)
        : report_(report), job_(job), pages_(pages),
          footer_(report.band(BandType::PageFooter)),
          bottom_(report.PaperSize.height() - report.Margins.bottom() - (footer_ ? footer_->Height : 0)),
          width_(report.printableWidth())
    {
    }

    void run()
    {
        startPage();
        if (const Band* detail = report_.band(BandType::Detail); detail && report_.DataSet && report_.DataSet->Active())
            details(*detail, *report_.DataSet);
        if (const Band* summary = report_.band(BandType::Summary))
            place(*summary);
        finishPage(true);
    }

private:
    void details(const Band& detail, Query& data)
    {
        const int rows = data.RecordCount();
        int done = 0, percent = -1;
        data.DisableControls();
        try {
            for (data.First(); !data.Eof(); data.Next()) {
                place(detail);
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
        picture_.setBoundingRect(QRect(QPoint(0, 0), report_.PaperSize));
        painter_.begin(&picture_);
        y_ = report_.Margins.top();
        if (const Band* title = report_.band(BandType::Title); title && number_ == 1)
            printHere(*title);
        if (const Band* header = report_.band(BandType::PageHeader); header && (number_ > 1 || report_.FirstPageHeader))
            printHere(*header);
        if (const Band* columns = report_.band(BandType::ColumnHeader))
            printHere(*columns);
        bodyTop_ = y_;
    }

    void finishPage(bool last)
    {
        if (footer_ && (!last || report_.LastPageFooter))
            footer_->print(painter_, QPoint(report_.Margins.left(), bottom_), number_, width_);
        painter_.end();
        pages_.push_back(picture_);
        emit job_.pageAdded(int(pages_.size()));
    }

    void printHere(const Band& band)
    {
        y_ += band.print(painter_, QPoint(report_.Margins.left(), y_), number_, width_);
    }

    const Report& report_;
    PreparedJob& job_;
    std::vector<QPicture>& pages_;
    const Band* footer_;
    const int bottom_, width_;
    QPicture picture_;
    QPainter painter_;
    int number_ = 0, y_ = 0, bodyTop_ = 0;
};

}

void playPage(QPainter& painter, const QPicture& page, double pixelsPerTenth)
{
    // A picture plays at its own resolution scaled to the device's; undo that to place
    // one recorded unit at pixelsPerTenth device pixels.
    static const double pictureDpi = QPicture().logicalDpiX();
    const double k = pixelsPerTenth * pictureDpi / painter.device()->logicalDpiX();
    painter.save();
    painter.scale(k, k);
    painter.drawPicture(0, 0, page);
    painter.restore();
}

PreparedJob::PreparedJob(const Report& report)
    : report_(report), paper_(report.PaperSize), title_(report.ReportTitle)
{
}

PreparedJob::~PreparedJob() = default;

void PreparedJob::generate()
{
    if (generated_)
        return;
    generated_ = true;
    PageBuilder(report_, *this, pages_).run();
}

QPrinter* PreparedJob::printer()
{
    if (!printer_)
        printer_ = printers().defaultPrinter();
    return printer_.get();
}

bool PreparedJob::setupPrinter()
{
    QPrinter* p = printer();
    if (!p)
        return false;
    printers().setup(*p);
    return true;
}

void PreparedJob::print()
{
    QPrinter* p = printer();
    if (!p)
        throw ReportError(NoPrinter);
    p->setFullPage(true);
    p->setDocName(title_);
    render(*p);
}

void PreparedJob::writePdf(const QString& fileName)
{
    QPdfWriter writer(fileName);
    writer.setResolution(1200);
    writer.setTitle(title_);
    render(writer);
}

void PreparedJob::render(QPagedPaintDevice& device)
{
    generate();
    device.setPageSize(QPageSize(QSizeF(paper_) / 10.0, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    device.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device))
        throw ReportError(PrintFailed);
    const double scale = device.logicalDpiX() / 254.0;
    for (int n = 1; n <= PageCount(); ++n) {
        if (n > 1 && !device.newPage())
            throw ReportError(PrintFailed);
        playPage(painter, page(n), scale);
    }
    if (!painter.end())
        throw ReportError(PrintFailed);
}

}
