#pragma once
#include "SalesDetailQuery.h"
#include <QRadioButton>

// The statistics dialog: the sales line conditions and the split (none, by member card, by
// salesperson). Choosing another split empties the statistics at once; 统计 builds them and
// hands on their totals (queried).
class TFcxxstj1 : public TSalesLineQuery {
    Q_OBJECT
public:
    explicit TFcxxstj1(QWidget* owner);

    QRadioButton *RB1, *RB2, *RB3;

    // The grouping column's titles in the split modes.
    static inline const QString ByMember = QStringLiteral("会员卡号");
    static inline const QString BySalesperson = QStringLiteral("经办人");

    void FormShow() override;
    void BitBtn1Click() override;   // 统计
    void RB1Click();
    void RB2Click();
    void RB3Click();

signals:
    // The statistics show the split under its title (none when empty), as they stand.
    void groupingShown(const QString& title);
    // Another split was chosen: the statistics are emptied and show it.
    void regrouped(const QString& title);
};

extern TFcxxstj1* Fcxxstj1;
