#pragma once
#include "platform/ui/Forms.h"
#include <QPointer>

class QAction;
class QLabel;

// The business navigation chart: a picture of the shop's flow with labels over it that
// click the main window's menu items, so the operator's rights apply to them too.
class TFdaohang1 : public ui::ChildForm {
    Q_OBJECT
public:
    explicit TFdaohang1(QWidget* parent = nullptr);
    ~TFdaohang1() override;

    QLabel *Image1, *Image2, *Label1;
    QLabel *cg, *xs, *kc, *hy, *dui, *ghs, *zp, *sp, *wz, *help, *wd;

    void FormShow() override;
    // A click on a label clicks its menu item; a disabled item does nothing.
    void LabelClick(QLabel* label);
    void LabelMouseEnter(QLabel* label);
    void LabelMouseLeave(QLabel* label);
    void Image1DblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QAction> showItem_;   // the menu item checked while the chart is open
};

extern TFdaohang1* Fdaohang1;
