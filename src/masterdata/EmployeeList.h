#pragma once
#include "common/ListWindow.h"

// The employee list: every employee, with add, modify, delete and export.
class TFyg1 : public TListWindow {
    Q_OBJECT
public:
    explicit TFyg1(QWidget* parent = nullptr);

    QToolButton *SB66, *SB77, *SB88, *SB99, *SB100;
    QAction* N2;

    void SB66Click();
    void SB77Click();
    void SB88Click();
    void SB99Click();
    void SB100Click();

    // The nine columns of an employee grid, shared with the employee picker.
    static std::vector<ui::GridColumn> columns();
};

extern TFyg1* Fyg1;
