#pragma once
#include "common/RecordList.h"

// The purchase lines: today's on opening; add, modify after a reverse audit, reverse audit
// (the stock effect taken back), delete, query, print and export.
class TFcgfx1 : public TRecordList {
    Q_OBJECT
public:
    explicit TFcgfx1(QWidget* parent = nullptr);

    void SB33Click() override;
    void SB44Click() override;
    void SB55Click() override;
    void SB77Click() override;
    void SB88Click() override;
};

extern TFcgfx1* Fcgfx1;

// The background of the quantity and amount columns of the purchase windows.
inline const QColor PurchaseNumberColumns(222, 255, 254);
// The red square with "数量＜0：采购退货" in the button row of the purchase windows.
void addReturnsNote(QWidget* panel);
