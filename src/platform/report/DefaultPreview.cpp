/*
 * Builds a maximized modal dialog with a row of page buttons, print, close and a status label
 * above a PreviewArea for the job. Every page change goes through go(), where the area clamps the
 * number and the label then shows the area's page and count. The job's pageAdded signal also calls
 * go(), so the count updates while the pages are still being built.
 */
#include "DefaultPreview.h"
#include "PreparedJob.h"
#include "PreviewArea.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace report {

DefaultPreview::DefaultPreview(PreparedJob& job, QWidget* parent)
    : QDialog(parent), job_(job), area_(new PreviewArea(this)), status_(new QLabel(this))
{
    setWindowTitle(job.title());
    ui::maximize(*this);
    auto* buttons = new QHBoxLayout;
    auto button = [&](const QString& caption, auto action) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(caption);
        b->setAutoDefault(false);
        ui::connectHandler(b, &QPushButton::clicked, this, action);
        buttons->addWidget(b);
    };
    button(QStringLiteral("首页"), [this] { go(1); });
    // A number past either end is clamped by the area, so going back from page 1 stays on page 1.
    button(QStringLiteral("上页"), [this] { go(area_->PageNumber() - 1); });
    button(QStringLiteral("下页"), [this] { go(area_->PageNumber() + 1); });
    button(QStringLiteral("尾页"), [this] { go(area_->PageCount()); });
    button(QStringLiteral("打印"), [this] {
        try {
            job_.print();
        } catch (const ReportError& e) {
            ui::warn(e.message());
        }
    });
    button(QStringLiteral("关闭"), [this] { close(); });
    buttons->addStretch();
    buttons->addWidget(status_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(area_, 1);
    area_->setJob(&job);
    ui::connectHandler(&job, &PreparedJob::pageAdded, this, [this] { go(area_->PageNumber()); });
}

void DefaultPreview::go(int page)
{
    area_->setPageNumber(page);
    status_->setText(QStringLiteral("%1 / %2").arg(area_->PageNumber()).arg(area_->PageCount()));
}

// The dialog lives on the stack and is destroyed as soon as the modal run returns.
void DefaultPreview::show(PreparedJob& job)
{
    DefaultPreview preview(job);
    ui::runModal(&preview);
}

}
