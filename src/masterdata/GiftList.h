#pragma once
#include "common/RecordList.h"

// The gift list: every gift with its stock, the total quantity and value in the status bar;
// gifts out of stock (quantity 0 or less) are drawn red. Import, add, modify, delete, query,
// print and export.
class TFzp1 : public TRecordList {
    Q_OBJECT
public:
    explicit TFzp1(QWidget* parent = nullptr);

    void SB33Click() override;
    void SB44Click() override;
    void SB55Click() override;
    void SB77Click() override;
    void SB88Click() override;
};

extern TFzp1* Fzp1;
