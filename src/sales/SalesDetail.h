#pragma once
#include "common/RecordList.h"

// Whether the logged-in operator may see cost and gross profit ("系统管理员" only).
bool seesCosts();

// The sales detail list: one row per posted ticket line, today's on opening; query, print,
// export. Cost and gross profit show only to the administrator; lines of quantity 0 or less
// are drawn red.
class TFxsfx1 : public TRecordList {
    Q_OBJECT
public:
    explicit TFxsfx1(QWidget* parent = nullptr);

    void FormShow() override;
    void SB77Click() override;
    void SB88Click() override;

    // Shows the lines of the goods `txm`/`ppgg`/`dw` of every date, narrowed by `extra`
    // conditions (the statistics' group), with their totals.
    void showGoodsLines(const QString& txm, const QString& ppgg, const QString& dw, const QStringList& extra);
    // Cost and profit: their columns shown to the administrator; for anyone else hidden with
    // their totals emptied.
    void applyCostRule();

    static constexpr int CostColumn = 7, ProfitColumn = 8;
    static constexpr int CostPanel = 5, ProfitPanel = 6;
};

extern TFxsfx1* Fxsfx1;
