#pragma once
#include "common/RecordList.h"

// The sales ticket list: every ticket header, today's on opening, in number order. 反审 takes
// a posted ticket back (stock, the member's points and spending, its detail lines and debt
// bills) and leaves it suspended; 删除 removes a ticket with its lines, detail lines and debt
// bills, without touching stock or points. 查单 (and a double click) shows the current ticket
// in the ticket browser. Esc deletes (after asking), it does not close.
class TFxsgl1 : public TRecordList {
    Q_OBJECT
public:
    explicit TFxsgl1(QWidget* parent = nullptr);

    void SB44Click() override;
    void SB55Click() override;
    void SB66Click() override;
    void SB77Click() override;
    void SB88Click() override;
};

extern TFxsgl1* Fxsgl1;
