#pragma once
#include "AccountsList.h"

// The repayments of one side, today's on opening, the total paid in panel 2; refunds (< 0) in
// red, reversed ("未审核") rows light green. 反审 takes a repayment's effect off its bill;
// 删除 leaves the bill as it is.
class TRepaymentList : public TAccountsList {
    Q_OBJECT
public:
    TRepaymentList(const Debts::Side& side, const Texts& texts, QWidget* parent);

    void SB33Click() override;
    void SB77Click() override;

protected:
    TDebtPrintForm& printForm() const override;
};

// 本店还款（采购付款）
class TFfkfx1 : public TRepaymentList {
    Q_OBJECT
public:
    explicit TFfkfx1(QWidget* parent = nullptr);
    void SB44Click() override;
    void SB55Click() override;
};

// 顾客还款（销售收款）
class TFskfx1 : public TRepaymentList {
    Q_OBJECT
public:
    explicit TFskfx1(QWidget* parent = nullptr);
    void SB44Click() override;
    void SB55Click() override;
};

extern TFfkfx1* Ffkfx1;
extern TFskfx1* Fskfx1;
