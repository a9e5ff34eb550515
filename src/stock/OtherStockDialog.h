#pragma once
#include "OtherStockSide.h"
#include "StockEntry.h"

// One movement of other stock-in or stock-out of a type, at the goods' stock unit cost; its
// stock effect follows the plain rule (the unit cost unchanged). Either way of saving sums
// the list's totals again.
class TOtherStockDialog : public TStockEntryDialog {
    Q_OBJECT
public:
    TOtherStockDialog(OtherStockSide side, QWidget* owner);

    void SpeedButton1Click() override;   // the type picker

protected:
    void applyEffects() override;

private:
    OtherStockSide side_;
};

class TFtjrk1 : public TOtherStockDialog {
    Q_OBJECT
public:
    explicit TFtjrk1(QWidget* owner);
};

class TFtjck1 : public TOtherStockDialog {
    Q_OBJECT
public:
    explicit TFtjck1(QWidget* owner);
};

extern TFtjrk1* Ftjrk1;
extern TFtjck1* Ftjck1;
