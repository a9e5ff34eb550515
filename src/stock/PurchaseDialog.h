#pragma once
#include "StockEntry.h"

// One purchase line from a vendor (a negative quantity returns goods to the vendor) at the
// goods' purchase price; its stock effect follows the moving-average rule. Either way of
// saving sums the purchase list's totals again.
class TFtjcg1 : public TStockEntryDialog {
    Q_OBJECT
public:
    explicit TFtjcg1(QWidget* owner);

    void SpeedButton1Click() override;   // the vendor picker

protected:
    void applyEffects() override;
};

extern TFtjcg1* Ftjcg1;
