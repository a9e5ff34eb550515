#pragma once
#include "common/RecordList.h"

// The points exchanges: today's on opening; add, modify after a reversal, reverse (points
// and gift stock given back), delete (which gives nothing back), query, print and export.
class TFduihuan1 : public TRecordList {
    Q_OBJECT
public:
    explicit TFduihuan1(QWidget* parent = nullptr);

    void SB33Click() override;
    void SB44Click() override;
    void SB55Click() override;
    void SB77Click() override;
    void SB88Click() override;
};

extern TFduihuan1* Fduihuan1;
