#pragma once
#include "PurchaseConditions.h"
#include <QRadioButton>

// The conditions of the purchase statistics and their grouping: per goods item only, or per
// vendor or per handler as well. 统计 fills the statistics' query, tells the statistics window
// (counted) and closes.
class TFcxcgtj1 : public TPurchaseConditions {
    Q_OBJECT
public:
    explicit TFcxcgtj1(QWidget* owner);

    QRadioButton *RB1, *RB2, *RB3;   // 不分组统计, 厂商分组统计, 员工分组统计

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void BitBtn1Click() override;   // 统计

signals:
    // The grouping shown or chosen: the statistics are cleared and show its column under its
    // title (none when empty).
    void regrouped(const QString& title);
    // The statistics' query holds the new result.
    void counted();

private:
    int chosenGrouping() const;
    void groupingChanged();
};

extern TFcxcgtj1* Fcxcgtj1;
