#pragma once
#include "OtherStockSide.h"
#include "common/ListWindow.h"

// The other stock-in or stock-out rows: today's on opening; add, modify after a reverse
// audit, reverse audit (the stock effect taken back), delete, query, print and export.
class TOtherStockList : public TListWindow {
    Q_OBJECT
public:
    TOtherStockList(OtherStockSide side, QWidget* parent);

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

protected:
    // The twin's entry dialog, in mode "新增" or "修改".
    virtual void openEntry(bool adding) = 0;

private:
    OtherStockSide side_;
};

class TFrkfx1 : public TOtherStockList {
    Q_OBJECT
public:
    explicit TFrkfx1(QWidget* parent = nullptr);

protected:
    void openEntry(bool adding) override;
};

class TFckfx1 : public TOtherStockList {
    Q_OBJECT
public:
    explicit TFckfx1(QWidget* parent = nullptr);

protected:
    void openEntry(bool adding) override;
};

extern TFrkfx1* Frkfx1;
extern TFckfx1* Fckfx1;
