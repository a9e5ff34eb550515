#pragma once
#include "common/ListWindow.h"

// The sales ticket list: every ticket header, today's on opening, in number order. 反审 takes
// a posted ticket back (stock, the member's points and spending, its detail lines and debt
// bills) and leaves it suspended; 删除 removes a ticket with its lines, detail lines and debt
// bills, without touching stock or points. 查单 (and a double click) shows the current ticket
// in the ticket browser. Esc deletes (after asking), it does not close.
class TFxsgl1 : public TListWindow {
    Q_OBJECT
public:
    explicit TFxsgl1(QWidget* parent = nullptr);

    QToolButton *SB44, *SB55, *SB66, *SB77, *SB88, *SB99, *SB100;
    QAction *N2, *N3;

    void SB44Click();
    void SB55Click();
    void SB66Click();
    void SB77Click();
    void SB88Click();
    void SB99Click();
    void SB100Click();
};

extern TFxsgl1* Fxsgl1;
