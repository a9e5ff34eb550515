#pragma once
#include "SalesDetailQuery.h"
#include <QRadioButton>

// The statistics dialog: the sales line conditions and the split (none, by member card, by
// salesperson). Choosing another split empties the statistics at once; 统计 builds them.
class TFcxxstj1 : public TSalesLineQuery {
    Q_OBJECT
public:
    explicit TFcxxstj1(QWidget* owner);

    QRadioButton *RB1, *RB2, *RB3;

    void FormShow() override;
    void BitBtn1Click() override;   // 统计
    void RB1Click();
    void RB2Click();
    void RB3Click();

private:
    void regroup(const QString& title);
};

extern TFcxxstj1* Fcxxstj1;
