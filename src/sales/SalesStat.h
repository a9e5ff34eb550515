#pragma once
#include "common/RecordList.h"

// The sales statistics: the sales detail lines totalled per goods, unsplit or split by member
// card or by salesperson, built by the statistics dialog; a row opens into its lines in the
// sales detail list (明细). Cost and profit show only to the administrator; rows of negative
// quantity are drawn red.
class TFxstj1 : public TRecordList {
    Q_OBJECT
public:
    explicit TFxstj1(QWidget* parent = nullptr);

    void FormShow() override;
    void SB66Click() override;
    void SB77Click() override;
    void SB88Click() override;
    void SB99Click() override;

    static constexpr int CostColumn = 5, ProfitColumn = 6, GroupColumn = 7;
    static constexpr int CostPanel = 4, ProfitPanel = 5;
    // The split of the statistics shown: the grouping column hidden (no split) or shown under
    // its title.
    void showGrouping(const QString& title);
    QString grouping() const;
    // Empties the statistics: the query closed, the totals blank.
    void empty();
    // The totals of a run into panels 2 to 5; cost and profit only for the administrator,
    // whose columns are hidden for anyone else.
    void showTotals(const QStringList& sums);
};

extern TFxstj1* Fxstj1;

namespace SalesStatText {
inline const QString NotOpen = QStringLiteral("数据表未打开，请先统计！");
}

// 导出 of a statistics list: refused until it has been computed.
void exportStatistics(ui::DBGrid* grid);
