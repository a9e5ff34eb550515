#pragma once
#include "platform/ui/Forms.h"
#include <array>

class QLabel;
class QMenu;
class QProgressBar;
class QStatusBar;
class QToolButton;
namespace report {
class PreparedJob;
class PreviewArea;
}

// The print preview of the list forms and sales documents: page buttons, zoom, printer
// setup and print over the pages of a prepared job.
class TFdyPreview1 : public ui::Dialog {
    Q_OBJECT
public:
    explicit TFdyPreview1(QWidget* parent = nullptr);
    ~TFdyPreview1() override;

    // The print forms' preview hook: a new preview window on the job, shown modally, then freed.
    static void QuickRep1Preview(report::PreparedJob& job);

    void setJob(report::PreparedJob& job);

    QToolButton *SB1, *SB2, *SB3, *SB4, *SB5, *SB6, *SB7, *SB8;
    report::PreviewArea* QRPreview1;
    QStatusBar* StatusBar1;
    std::array<QLabel*, 2> Panels;
    QProgressBar* ProgressBar1;
    QMenu* PopupMenu1;   // zoom
    QAction *N1, *N2, *N3, *N4;
    QMenu* PopupMenu2;   // the preview area's context menu
    QAction *N21, *N22, *N23;

    int PageCount = 0;   // pages generated so far

    void UpdatePageStatus();
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

    void SB1Click();
    void SB2Click();
    void SB3Click();
    void SB4Click();
    void SB5MouseUp();
    void SB6Click();
    void SB7Click();
    void SB8Click();
    void N1Click();
    void N2Click();
    void N3Click();
    void N4Click();

private:
    void showPage(int number);
    void QRPreview1PageAvailable(int pageCount);
    void QRPreview1ProgressUpdate(int percent);

    report::PreparedJob* job_ = nullptr;
};

extern TFdyPreview1* FdyPreview1;
