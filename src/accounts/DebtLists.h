#pragma once
#include "Debts.h"
#include "common/ListWindow.h"
#include <optional>

class TListForm;

// The open bills of one side: every bill, the total owed in panel 2, bills below 0 in red.
// 新增 and 修改 open the side's bill dialog; there is no reverse audit (bills carry no mark).
class TDebtList : public TListWindow {
    Q_OBJECT
public:
    struct Texts {
        QString title;
        std::vector<ui::GridColumn> columns;
        QString legend;
        QString printSuffix, partyField, partyCaption, amountCaption;
    };
    TDebtList(const Debts::Side& side, const Texts& texts, QWidget* parent);

    QToolButton *SB44, *SB55, *SB66, *SB77, *SB88, *SB99, *SB100;
    QAction* N2;

    virtual void SB44Click() = 0;
    virtual void SB55Click() = 0;
    void SB66Click();
    void SB77Click();
    void SB88Click();
    void SB99Click();
    void SB100Click();

protected:
    // The list then shows the bills keyed in today and their total; nothing at the day's limit.
    std::optional<QString> nextNumber();

    const Debts::Side& side;
    Texts texts;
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
