#pragma once
#include "common/ListWindow.h"

// The vendor list: every vendor, with import, add, modify, delete, query, print and export.
class TFghs1 : public TListWindow {
    Q_OBJECT
public:
    explicit TFghs1(QWidget* parent = nullptr);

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

    // The nine columns of a vendor grid, shared with the vendor picker.
    static std::vector<ui::GridColumn> columns();
};

extern TFghs1* Fghs1;
