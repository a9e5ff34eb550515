#pragma once
#include "common/ListWindow.h"

// "其他收支": money in and out beside sales and purchases, by item. Opens on today's
// entries; the status bar totals income, expense and their balance; expenses are red.
class TFszfx1 : public TListWindow {
    Q_OBJECT
public:
    explicit TFszfx1(QWidget* parent = nullptr);

    QToolButton *SB44, *SB55, *SB66, *SB77, *SB88, *SB99, *SB100;
    QAction* N2;

    void SB44Click();
    void SB55Click();
    void SB66Click();
    void SB77Click();
    void SB88Click();
    void SB99Click();
    void SB100Click();
};

extern TFszfx1* Fszfx1;
