#pragma once
#include <QScrollArea>

namespace report {

class PreparedJob;

// Shows one page of a prepared job at a zoom. The job's pages are built when the area is
// first shown; pages are numbered from 1.
class PreviewArea : public QScrollArea {
    Q_OBJECT
public:
    explicit PreviewArea(QWidget* parent = nullptr);

    void setJob(PreparedJob* job);
    PreparedJob* job() const { return job_; }

    int PageNumber() const { return page_; }
    int PageCount() const;
    // Shows a page, kept within 1 .. the pages built so far.
    void setPageNumber(int number);

    enum class ZoomMode { Percent, WholePage, PageWidth };
    void setZoom(int percent);
    void ZoomToFit();
    void ZoomToWidth();
    ZoomMode zoomMode() const { return mode_; }
    // Screen pixels per tenth of a millimetre at the current zoom.
    double scale() const;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    class Page;
    void relayout();

    PreparedJob* job_ = nullptr;
    Page* sheet_;
    int page_ = 0;
    int percent_ = 100;
    ZoomMode mode_ = ZoomMode::Percent;
};

}
