#pragma once
#include "Debts.h"
#include "common/RecordList.h"

class TDebtPrintForm;

// What the debt and repayment lists share: one side's shared query, its amount summed into
// panel 2, rows below 0 in red with the legend saying what that means, and the buttons
// 新增 修改 删除 查询 打印 导出 关闭 (新增 and 修改 open the side's dialog, 查询 its query
// dialog); the print form titles the party and amount columns for the side.
class TAccountsList : public TRecordList {
    Q_OBJECT
public:
    struct Texts {
        QString title;
        std::vector<ui::GridColumn> columns;
        QString legend;
        QString shownNote;   // panel 4: which rows the list opens on
        QString printSuffix, partyField, partyCaption, amountCaption;
    };
    TAccountsList(const Debts::Side& side, DataSource* source, const QString& table, const QString& amountField,
                  const Texts& texts, QWidget* parent);

    void SB44Click() override = 0;
    void SB55Click() override = 0;
    void SB77Click() override = 0;
    void SB88Click() override;

protected:
    // The side's print form, and a button placed before 新增.
    virtual TDebtPrintForm& printForm() const = 0;
    void placeFirst(QToolButton* button);

    const Debts::Side& side;
    Texts texts;
    QString amountField;
};
