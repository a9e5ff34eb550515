#pragma once
#include "common/RecordList.h"

// "其他收支": money in and out beside sales and purchases, by item. Opens on today's
// entries; the status bar totals income, expense and their balance; expenses are red.
class TFszfx1 : public TRecordList {
    Q_OBJECT
public:
    explicit TFszfx1(QWidget* parent = nullptr);

    void SB44Click() override;
    void SB55Click() override;
    void SB77Click() override;
    void SB88Click() override;
};

extern TFszfx1* Fszfx1;
