#pragma once
#include "PurchaseConditions.h"
#include <QRadioButton>

// The conditions of the purchase statistics and their grouping: per goods item only, or per
// vendor or per handler as well. 统计 fills the statistics window and closes.
class TFcxcgtj1 : public TPurchaseConditions {
    Q_OBJECT
public:
    explicit TFcxcgtj1(QWidget* owner);

    QRadioButton *RB1, *RB2, *RB3;   // 不分组统计, 厂商分组统计, 员工分组统计

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void BitBtn1Click() override;   // 统计

private:
    int chosenGrouping() const;
    void groupingChanged();
};

extern TFcxcgtj1* Fcxcgtj1;
