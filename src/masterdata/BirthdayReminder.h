#pragma once
#include "common/ListWindow.h"
#include <QLabel>

// The members whose birthday falls on one of the next five days, one day at a time; it opens
// on the day after tomorrow.
class TFtixing1 : public TListWindow {
    Q_OBJECT
public:
    explicit TFtixing1(QWidget* parent = nullptr);

    QLabel* ST1;   // the day shown
    QToolButton *SB33, *SB44, *SB55, *SB66, *SB77, *SB88, *SB99, *SB100;

    void FormShow() override;
    void SB33Click() { showDay(SB33, 4); }
    void SB44Click() { showDay(SB44, 3); }
    void SB55Click() { showDay(SB55, 2); }
    void SB66Click() { showDay(SB66, 1); }
    void SB77Click() { showDay(SB77, 0); }
    void SB88Click();
    void SB99Click();
    void SB100Click();

private:
    void showDay(QToolButton* button, int daysAhead);
};

extern TFtixing1* Ftixing1;
