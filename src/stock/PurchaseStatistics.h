#pragma once
#include "common/RecordList.h"

// The purchase statistics: quantity and amount per goods item, optionally per vendor or per
// handler as well, over the conditions of the statistics dialog; 明细 lists the purchase
// lines behind a total in the purchase list.
class TFcgtj1 : public TRecordList {
    Q_OBJECT
public:
    explicit TFcgtj1(QWidget* parent = nullptr);

    // The grouping column under its title ("厂商", "经办人"); an empty title hides it.
    void showGrouping(const QString& title);
    // The grouping column's title while it is shown, else empty.
    QString grouping() const;
    // No result: the query closed and both totals "0".
    void clearResult();

    void SB66Click() override;
    void SB77Click() override;
    void SB88Click() override;
    void SB99Click() override;
};

extern TFcgtj1* Fcgtj1;
