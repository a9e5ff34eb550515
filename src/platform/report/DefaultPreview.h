#pragma once
#include <QDialog>

class QLabel;

namespace report {

class PreparedJob;
class PreviewArea;

// The engine's own preview, for reports without a preview hook: the pages with plain
// page buttons, print and close.
class DefaultPreview : public QDialog {
    Q_OBJECT
public:
    explicit DefaultPreview(PreparedJob& job, QWidget* parent = nullptr);
    // Runs a preview of the job modally.
    static void show(PreparedJob& job);

    PreviewArea* area() const { return area_; }

private:
    void go(int page);

    PreparedJob& job_;
    PreviewArea* area_;
    QLabel* status_;
};

}
