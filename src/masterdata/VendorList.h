#pragma once
#include "common/RecordList.h"

// The vendor list: every vendor, with import, add, modify, delete, query, print and export.
class TFghs1 : public TRecordList {
    Q_OBJECT
public:
    explicit TFghs1(QWidget* parent = nullptr);

    void SB33Click() override;
    void SB44Click() override;
    void SB55Click() override;
    void SB77Click() override;
    void SB88Click() override;

    // The nine columns of a vendor grid, shared with the vendor picker.
    static std::vector<ui::GridColumn> columns();
};

extern TFghs1* Fghs1;
