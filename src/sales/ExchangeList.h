#pragma once
#include "common/ListWindow.h"

// The points exchanges: today's on opening; add, modify after a reversal, reverse (points
// and gift stock given back), delete (which gives nothing back), query, print and export.
class TFduihuan1 : public TListWindow {
    Q_OBJECT
public:
    explicit TFduihuan1(QWidget* parent = nullptr);

    QToolButton *SB44, *SB55, *SB33, *SB66, *SB77, *SB88, *SB99, *SB100;
    QAction *N2, *N3;

    void SB33Click();
    void SB44Click();
    void SB55Click();
    void SB66Click();
    void SB77Click();
    void SB88Click();
    void SB99Click();
    void SB100Click();
};

extern TFduihuan1* Fduihuan1;
