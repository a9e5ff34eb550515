#pragma once
#include "common/ListWindow.h"
#include "masterdata/CategoryTree.h"

// The current stock of every goods item, filtered by the category tree on its left. The
// stock movements share its query, so after a movement elsewhere it shows the moved row. The
// operator's stock rights decide whether unit costs and values are shown and whether the
// rows shown may be reset to zero; rows with no stock or less are drawn red.
class TFkcfx1 : public TListWindow {
    Q_OBJECT
public:
    explicit TFkcfx1(QWidget* parent = nullptr);

    TCategoryTree* TreeView1;
    QToolButton *SB44, *SB55, *SB66, *SB77, *SB88, *SB99, *SB100, *SBpic;
    QAction *N1, *N2;            // 单位换算, 补货
    QMenu* PopupMenu2;           // the print choices
    QAction *N11, *N22;

    static constexpr int QuantityPanel = 2;
    static constexpr int ValuePanel = 4;

    void FormShow() override;
    void TreeView1Click();
    void SB44Click();
    void SB55Click();
    void SB66Click();
    void SB77Click();
    void SB88MouseUp();
    void SB99Click();
    void SB100Click();
    void SBpicClick();
    void N11Click();
    void N22Click();

    // The totals of a query of the list, or summed over the rows it holds; the value total
    // only with the stock-price right, on every way it is written.
    void showStockTotals(const QStringList& sums);
    void recountStock();
};

extern TFkcfx1* Fkcfx1;
