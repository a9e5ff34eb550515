/*
 * Shows one page of a prepared job in a scroll area, as a white sheet widget sized to the paper at
 * the current scale. The sheet paints the page into a cached image and repaints only when its
 * size, the page or the scale changes. relayout resizes the sheet whenever the job or the zoom
 * changes. The job's pages are generated when the area is shown, and the first page appears as
 * soon as it is added.
 */
#include "PreviewArea.h"
#include "PreparedJob.h"
#include "platform/ui/Handler.h"
#include <QPainter>
#include <QStyle>

namespace report {

// The white sheet of the page being shown.
class PreviewArea::Page : public QWidget {
public:
    explicit Page(PreviewArea* area) : area_(area) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, image());
    }

private:
    // The page drawn at the current zoom, kept until the page or the zoom changes.
    const QImage& image()
    {
        const double s = area_->scale();
        // A change of widget size, page number or zoom rebuilds the image; page 0 leaves a blank
        // white sheet.
        if (image_.size() != size() || page_ != area_->page_ || scale_ != s) {
            image_ = QImage(size(), QImage::Format_RGB32);
            image_.fill(Qt::white);
            page_ = area_->page_;
            scale_ = s;
            if (area_->job_ && page_ > 0) {
                QPainter painter(&image_);
                painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
                playPage(painter, area_->job_->page(page_), s);
            }
        }
        return image_;
    }

    QImage image_;
    int page_ = 0;
    double scale_ = 0;
    PreviewArea* area_;
};

PreviewArea::PreviewArea(QWidget* parent) : QScrollArea(parent), sheet_(new Page(this))
{
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWidget(sheet_);
}

void PreviewArea::setJob(PreparedJob* job)
{
    job_ = job;
    page_ = 0;
    // Only the first added page switches the view; later pages leave the shown page alone.
    ui::connectHandler(job, &PreparedJob::pageAdded, this, [this](int) {
        if (page_ == 0)
            setPageNumber(1);
    });
    if (job->PageCount() > 0)
        setPageNumber(1);
    relayout();
}

int PreviewArea::PageCount() const { return job_ ? job_->PageCount() : 0; }

void PreviewArea::setPageNumber(int number)
{
    // With no pages the range is 0..0, so the page becomes 0; with 5 pages, 7 becomes 5 and 0
    // becomes 1.
    page_ = std::clamp(number, std::min(1, PageCount()), PageCount());
    sheet_->update();
}

void PreviewArea::setZoom(int percent)
{
    mode_ = ZoomMode::Percent;
    percent_ = percent;
    relayout();
}

void PreviewArea::ZoomToFit()
{
    mode_ = ZoomMode::WholePage;
    relayout();
}

void PreviewArea::ZoomToWidth()
{
    mode_ = ZoomMode::PageWidth;
    relayout();
}

double PreviewArea::scale() const
{
    // Without a job an A4 sheet, 2100 by 2970 tenths, is assumed.
    const QSize paper = job_ ? job_->paperSize() : QSize(2100, 2970);
    // The room inside the frame, less a small border; a tall page brings a vertical scroll bar.
    const QSize room = contentsRect().size() - QSize(20, 20);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    switch (mode_) {
    case ZoomMode::WholePage:
        return std::min(double(room.width()) / paper.width(), double(room.height()) / paper.height());
    case ZoomMode::PageWidth:
        // The scroll bar's width is taken off in advance, so the page still fits when a tall page
        // brings one.
        return double(room.width() - scrollBar) / paper.width();
    case ZoomMode::Percent:
        break;
    }
    // At 100 percent a 96-dpi screen gives 96 / 254 ≈ 0.378 pixels per tenth, so the page shows at
    // its real size.
    return logicalDpiX() / 254.0 * percent_ / 100.0;
}

void PreviewArea::relayout()
{
    const QSize paper = job_ ? job_->paperSize() : QSize(2100, 2970);
    // The 0.01 floor keeps the sheet from collapsing or turning negative when the frame is smaller
    // than the border.
    const double s = std::max(0.01, scale());
    sheet_->resize(int(paper.width() * s), int(paper.height() * s));
    sheet_->update();
}

void PreviewArea::showEvent(QShowEvent* e)
{
    QScrollArea::showEvent(e);
    if (job_)
        ui::guard([this] { job_->generate(); });
}

void PreviewArea::resizeEvent(QResizeEvent* e)
{
    QScrollArea::resizeEvent(e);
    // The fit modes depend on the frame's size, so they are worked out again; a fixed percent is
    // not.
    if (mode_ != ZoomMode::Percent)
        relayout();
}

}
