#include "PreparedJob.h"
#include "Printers.h"
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace report {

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

PreparedJob::PreparedJob(QSize paper, QString title, Builder build)
    : build_(std::move(build)), paper_(paper), title_(std::move(title))
{
}

PreparedJob::~PreparedJob() = default;

void PreparedJob::generate()
{
    if (generated_)
        return;
    generated_ = true;
    build_(*this);
}

void PreparedJob::addPage(const QPicture& page)
{
    pages_.push_back(page);
    emit pageAdded(int(pages_.size()));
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
