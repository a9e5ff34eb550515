#pragma once
#include "PurchaseConditions.h"

// The purchase list's query: the list's totals and rows over the chosen conditions.
class TFcxcg1 : public TPurchaseConditions {
    Q_OBJECT
public:
    explicit TFcxcg1(QWidget* owner);

    void FormShow() override;
};

extern TFcxcg1* Fcxcg1;
