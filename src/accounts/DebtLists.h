#pragma once
#include "AccountsList.h"
#include <optional>

// The open bills of one side: every bill on opening, the total owed in panel 2, bills below 0
// in red. 新增 numbers the bill of the day; there is no reverse audit (bills carry no mark).
class TDebtList : public TAccountsList {
    Q_OBJECT
public:
    TDebtList(const Debts::Side& side, const Texts& texts, QWidget* parent);

    void SB77Click() override;

protected:
    // The list then shows the bills keyed in today and their total; nothing at the day's limit.
    std::optional<QString> nextNumber();
    TDebtPrintForm& printForm() const override;
};

// 本店欠款（采购应付）
class TFyffx1 : public TDebtList {
    Q_OBJECT
public:
    explicit TFyffx1(QWidget* parent = nullptr);
    void SB44Click() override;
    void SB55Click() override;
};

// 顾客欠款（销售应收）
class TFysfx1 : public TDebtList {
    Q_OBJECT
public:
    explicit TFysfx1(QWidget* parent = nullptr);
    void SB44Click() override;
    void SB55Click() override;
};

extern TFyffx1* Fyffx1;
extern TFysfx1* Fysfx1;
