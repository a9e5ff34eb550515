#pragma once
#include "CategoryTree.h"
#include "common/ListWindow.h"

// The goods list: every goods item with its prices and stock, filtered by the category tree
// on its left. Besides the master-list buttons it marks goods as discounted or not, shows
// their pictures one by one and prints the price list; goods not discounted are drawn red.
class TFsp1 : public TListWindow {
    Q_OBJECT
public:
    explicit TFsp1(QWidget* parent = nullptr);

    TCategoryTree* TreeView1;
    QToolButton *SB33, *SB44, *SB55, *SB66, *SB77, *SB88, *SB99, *SB100, *SBpic;
    QAction *N2, *N3, *N4;

    static inline const QString NotDiscounted = QStringLiteral("不打折");
    static inline const QString Discounted = QStringLiteral("打折");

    void TreeView1Click();
    void SB33Click();
    void SB44Click();
    void SB55Click();
    void SB66Click();
    void SB77Click();
    void SB88Click();
    void SB99Click();
    void SB100Click();
    void SBpicClick();
    void N3Click();
    void N4Click();

private:
    void markDiscount(const QString& mark);
};

extern TFsp1* Fsp1;
