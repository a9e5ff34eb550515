#pragma once
#include "common/ListWindow.h"

// The sales statistics: the sales detail lines totalled per goods, unsplit or split by member
// card or by salesperson, built by the statistics dialog; a row opens into its lines in the
// sales detail list (明细). Cost and profit show only to the administrator; rows of negative
// quantity are drawn red.
class TFxstj1 : public TListWindow {
    Q_OBJECT
public:
    explicit TFxstj1(QWidget* parent = nullptr);

    QToolButton *SB66, *SB77, *SB88, *SB99, *SB100;

    void FormShow() override;
    void SB66Click();
    void SB77Click();
    void SB88Click();
    void SB99Click();
    void SB100Click();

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
