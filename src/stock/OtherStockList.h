#pragma once
#include "OtherStockSide.h"
#include "common/RecordList.h"

// The other stock-in or stock-out rows: today's on opening; add, modify after a reverse
// audit, reverse audit (the stock effect taken back), delete, query, print and export.
class TOtherStockList : public TRecordList {
    Q_OBJECT
public:
    TOtherStockList(OtherStockSide side, QWidget* parent);

    void SB33Click() override;
    void SB44Click() override;
    void SB55Click() override;
    void SB77Click() override;
    void SB88Click() override;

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
