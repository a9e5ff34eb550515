#pragma once
#include "common/ListWindow.h"

// The gift list: every gift with its stock, the total quantity and value in the status bar;
// gifts out of stock (quantity 0 or less) are drawn red. Import, add, modify, delete, query,
// print and export.
class TFzp1 : public TListWindow {
    Q_OBJECT
public:
    explicit TFzp1(QWidget* parent = nullptr);

    QToolButton *SB33, *SB44, *SB55, *SB66, *SB77, *SB88, *SB99, *SB100;
    QAction* N2;

    void SB33Click();
    void SB44Click();
    void SB55Click();
    void SB66Click();
    void SB77Click();
    void SB88Click();
    void SB99Click();
    void SB100Click();
};

extern TFzp1* Fzp1;
