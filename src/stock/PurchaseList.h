#pragma once
#include "common/ListWindow.h"

// The purchase lines: today's on opening; add, modify after a reverse audit, reverse audit
// (the stock effect taken back), delete, query, print and export.
class TFcgfx1 : public TListWindow {
    Q_OBJECT
public:
    explicit TFcgfx1(QWidget* parent = nullptr);

    QToolButton *SB33, *SB44, *SB55, *SB66, *SB77, *SB88, *SB99, *SB100;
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

extern TFcgfx1* Fcgfx1;

// The background of the quantity and amount columns of the purchase windows.
inline const QColor PurchaseNumberColumns(222, 255, 254);
// The red square with "数量＜0：采购退货" in the button row of the purchase windows.
void addReturnsNote(QWidget* panel);
