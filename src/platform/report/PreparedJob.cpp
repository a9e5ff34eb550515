/*
 * Holds a report's recorded pages, builds them once through the builder, and replays them onto a
 * printer or a PDF writer. render() first calls generate(), sets the page to the paper size with
 * zero margins and reads the device's minimum margins. It then draws each page through
 * printablePage, which moves and may shrink the report area into what the device can reach, and
 * through playPage at device pixels per tenth of a millimetre. The printer comes from the
 * installed printer source on first use and is kept.
 */
#include "PreparedJob.h"
#include "Printers.h"
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

namespace report {

namespace {

// The start of the span [from, to] placed at `scale` between `first` and `last`, as near to
// where it was as they allow.
double placedStart(double from, double to, double first, double last, double scale)
{
    // Example: span 100..1900 at scale 1 between 150 and 2000 gives upper bound max(150, 2000 -
    // 1800) = 200 and clamp(100, 150, 200) = 150; when the room is shorter than the span, the
    // upper bound falls to `first`.
    return std::clamp(from, first, std::max(first, last - (to - from) * scale));
}

}

void playPage(QPainter& painter, const QPicture& page, double pixelsPerTenth)
{
    // A picture plays at its own resolution scaled to the device's; undo that to place
    // one recorded unit at pixelsPerTenth device pixels.
    static const double pictureDpi = QPicture().logicalDpiX();
    // k multiplies by the picture's dpi and divides by the device's, cancelling the enlargement
    // drawPicture applies.
    const double k = pixelsPerTenth * pictureDpi / painter.device()->logicalDpiX();
    painter.save();
    painter.scale(k, k);
    painter.drawPicture(0, 0, page);
    painter.restore();
}

PreparedJob::PreparedJob(QSize paper, QMargins margins, QString title, Builder build)
    : build_(std::move(build)), paper_(paper), margins_(margins), title_(std::move(title))
{
}

PreparedJob::~PreparedJob() = default;

void PreparedJob::generate()
{
    if (generated_)
        return;
    // The flag is set before the builder runs, so a builder that calls generate() again builds
    // nothing, and the flag stays set even if the builder throws.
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

QPicture PreparedJob::printablePage(int number, const QMarginsF& unprintable) const
{
    const QRectF printed = QRectF(QPointF(0, 0), QSizeF(paper_)).marginsRemoved(QMarginsF(margins_));
    // The minimum margins are in millimetres and the paper in tenths, hence the factor of 10.
    const QRectF printable = QRectF(QPointF(0, 0), QSizeF(paper_)).marginsRemoved(unprintable * 10);
    // Pages are never enlarged: a printable width of 1900 against a printed width of 2000 gives
    // 0.95, while more room gives 1.
    const double scale = std::min({1.0, printable.width() / printed.width(), printable.height() / printed.height()});
    const double x = placedStart(printed.left(), printed.right(), printable.left(), printable.right(), scale);
    const double y = placedStart(printed.top(), printed.bottom(), printable.top(), printable.bottom(), scale);
    QPicture placed;
    QPainter painter(&placed);
    painter.translate(x - printed.left() * scale, y - printed.top() * scale);
    painter.scale(scale, scale);
    playPage(painter, page(number), 1.0);
    painter.end();
    return placed;
}

void PreparedJob::print()
{
    QPrinter* p = printer();
    if (!p)
        throw ReportError(NoPrinter);
    // Full-page mode puts the painter's origin at the paper's corner, which matches the zero
    // margins that render sets.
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
    // What the printer cannot reach at the paper's edges (nothing for a file).
    QPageLayout layout = device.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF unprintable = layout.minimumMargins();
    QPainter painter;
    if (!painter.begin(&device))
        throw ReportError(PrintFailed);
    // Device pixels per tenth of a millimetre: 1200 dpi gives 1200 / 254 ≈ 4.72.
    const double scale = device.logicalDpiX() / 254.0;
    for (int n = 1; n <= PageCount(); ++n) {
        // Each page after the first needs newPage, and a refusal ends the job with PrintFailed.
        if (n > 1 && !device.newPage())
            throw ReportError(PrintFailed);
        playPage(painter, printablePage(n, unprintable), scale);
    }
    if (!painter.end())
        throw ReportError(PrintFailed);
}

}
