/*
 * Shows a prepared report job maximised for paging, zooming, printer setup and printing.
 * QuickRep1Preview builds one window per job, hands it the job with setJob, runs it modally and
 * frees it. setJob connects the job's page and progress signals, so the page count and progress
 * bar follow the job while it is still generating pages. The toolbar buttons, the zoom menu and
 * the area's context menu all act on the one job held in job_. The window does not own that job,
 * which must outlive it.
 */
#include "PreviewWindow.h"
#include "platform/report/PreparedJob.h"
#include "platform/report/PreviewArea.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Named.h"
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

TFdyPreview1* FdyPreview1 = nullptr;

TFdyPreview1::TFdyPreview1(QWidget* parent)
    : ui::Dialog(parent), QRPreview1(new report::PreviewArea(this)), StatusBar1(new QStatusBar(this)),
      ProgressBar1(new QProgressBar(this)), PopupMenu1(new QMenu(this)), PopupMenu2(new QMenu(this))
{
    KeyPreview = true;
    bindGlobal(FdyPreview1);
    setWindowTitle(QStringLiteral("打印预览"));
    ui::maximize(*this);

    auto* toolbar = new QHBoxLayout;
    // Each button is flat and appended in call order, so the toolbar reads first, previous, next,
    // last, setup, print, zoom, close.
    auto speedButton = [&](const char* name, const QString& caption) {
        auto* b = ui::named<QToolButton>(this, name, caption);
        b->setAutoRaise(true);
        toolbar->addWidget(b);
        return b;
    };
    SB1 = speedButton("SB1", QStringLiteral("首页"));
    SB2 = speedButton("SB2", QStringLiteral("上页"));
    SB3 = speedButton("SB3", QStringLiteral("下页"));
    SB4 = speedButton("SB4", QStringLiteral("尾页"));
    SB6 = speedButton("SB6", QStringLiteral("设置"));
    SB7 = speedButton("SB7", QStringLiteral("打印"));
    SB5 = speedButton("SB5", QStringLiteral("缩放"));
    SB8 = speedButton("SB8", QStringLiteral("关闭"));
    toolbar->addStretch();
    ui::connectHandler(SB1, &QToolButton::clicked, this, &TFdyPreview1::SB1Click);
    ui::connectHandler(SB2, &QToolButton::clicked, this, &TFdyPreview1::SB2Click);
    ui::connectHandler(SB3, &QToolButton::clicked, this, &TFdyPreview1::SB3Click);
    ui::connectHandler(SB4, &QToolButton::clicked, this, &TFdyPreview1::SB4Click);
    // The zoom button opens its menu at the cursor when released, not on click.
    ui::connectHandler(SB5, &QToolButton::released, this, &TFdyPreview1::SB5MouseUp);
    ui::connectHandler(SB6, &QToolButton::clicked, this, &TFdyPreview1::SB6Click);
    ui::connectHandler(SB7, &QToolButton::clicked, this, &TFdyPreview1::SB7Click);
    ui::connectHandler(SB8, &QToolButton::clicked, this, &TFdyPreview1::SB8Click);

    QRPreview1->setObjectName(QStringLiteral("QRPreview1"));
    QRPreview1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The area gives the point in its own coordinates, so it is mapped to the screen before the
    // menu pops up.
    ui::connectHandler(QRPreview1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu2->popup(QRPreview1->mapToGlobal(at)); });

    N1 = ui::addHandlerAction(PopupMenu1, QStringLiteral("缩放—全屏"), this, &TFdyPreview1::N1Click);
    N2 = ui::addHandlerAction(PopupMenu1, QStringLiteral("缩放—页宽"), this, &TFdyPreview1::N2Click);
    N3 = ui::addHandlerAction(PopupMenu1, QStringLiteral("缩放—100%（实际打印效果）"), this, &TFdyPreview1::N3Click);
    N4 = ui::addHandlerAction(PopupMenu1, QStringLiteral("缩放—50%"), this, &TFdyPreview1::N4Click);
    // The context menu reuses the toolbar's print, setup and close handlers.
    N21 = ui::addHandlerAction(PopupMenu2, QStringLiteral("打印"), this, &TFdyPreview1::SB7Click);
    N22 = ui::addHandlerAction(PopupMenu2, QStringLiteral("设置"), this, &TFdyPreview1::SB6Click);
    N23 = ui::addHandlerAction(PopupMenu2, QStringLiteral("关闭"), this, &TFdyPreview1::SB8Click);

    // Two labels with equal stretch; only the second is written, with the page status.
    for (auto& panel : Panels) {
        panel = new QLabel(this);
        StatusBar1->addWidget(panel, 1);
    }
    // The range matches the percent that the job's progress signal passes.
    ProgressBar1->setRange(0, 100);
    StatusBar1->addPermanentWidget(ProgressBar1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(toolbar);
    layout->addWidget(QRPreview1, 1);
    layout->addWidget(StatusBar1);

    // Starts at 100%, the printed size.
    N3Click();
}

TFdyPreview1::~TFdyPreview1() = default;

void TFdyPreview1::FormKeyDown(int& key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape)
        SB8Click();
}

void TFdyPreview1::QuickRep1Preview(report::PreparedJob& job)
{
    // QPointer turns null if the window is destroyed during the modal run, so the delete below is
    // then a no-op. The window has no parent, so nothing else frees it.
    QPointer<TFdyPreview1> window = new TFdyPreview1;
    window->setJob(job);
    ui::runModal(window);  // maximised: not centred on the main window
    delete window;
}

void TFdyPreview1::setJob(report::PreparedJob& job)
{
    job_ = &job;
    // The area first, so that it has turned to page 1 before the status tells the page.
    QRPreview1->setJob(&job);
    ui::connectHandler(&job, &report::PreparedJob::pageAdded, this, &TFdyPreview1::QRPreview1PageAvailable);
    ui::connectHandler(&job, &report::PreparedJob::progress, this, &TFdyPreview1::QRPreview1ProgressUpdate);
    // Seeded with the pages already generated; pageAdded raises it later.
    PageCount = job.PageCount();
    UpdatePageStatus();
}

void TFdyPreview1::QRPreview1PageAvailable(int pageCount)
{
    PageCount = pageCount;
    UpdatePageStatus();
}

void TFdyPreview1::QRPreview1ProgressUpdate(int percent)
{
    ProgressBar1->setValue(percent);
}

void TFdyPreview1::UpdatePageStatus()
{
    // For example, page 3 of 10 reads " 第 3 页 共 10 页". The page number is read back from the area,
    // not taken from the request.
    Panels[1]->setText(QStringLiteral(" 第 %1 页 共 %2 页").arg(QRPreview1->PageNumber()).arg(PageCount));
}

void TFdyPreview1::showPage(int number)
{
    QRPreview1->setPageNumber(number);
    UpdatePageStatus();
}

void TFdyPreview1::SB1Click() { showPage(1); }
// One page before or after the one the area shows; the number is passed on as is.
void TFdyPreview1::SB2Click() { showPage(QRPreview1->PageNumber() - 1); }
void TFdyPreview1::SB3Click() { showPage(QRPreview1->PageNumber() + 1); }
// The last page known so far, which can grow while the job keeps generating.
void TFdyPreview1::SB4Click() { showPage(PageCount); }
void TFdyPreview1::SB5MouseUp() { PopupMenu1->popup(QCursor::pos()); }

void TFdyPreview1::SB6Click()
{
    // Warns when no job was set or when printer setup fails.
    if (!job_ || !job_->setupPrinter())
        ui::warn(report::NoPrinter);
}

void TFdyPreview1::SB7Click()
{
    if (!job_)
        return;
    // Report errors become a warning; other exceptions pass on.
    try {
        job_->print();
    } catch (const report::ReportError& e) {
        ui::warn(e.message());
    }
}

void TFdyPreview1::SB8Click() { close(); }

void TFdyPreview1::N1Click() { QRPreview1->ZoomToFit(); }
void TFdyPreview1::N2Click() { QRPreview1->ZoomToWidth(); }
void TFdyPreview1::N3Click() { QRPreview1->setZoom(100); }
void TFdyPreview1::N4Click() { QRPreview1->setZoom(50); }
