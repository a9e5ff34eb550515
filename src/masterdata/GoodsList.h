#pragma once
#include "CategoryTree.h"
#include "common/RecordList.h"

// The goods list: every goods item with its prices and stock, filtered by the category tree
// on its left. Besides the master-list buttons it marks goods as discounted or not, shows
// their pictures one by one and prints the price list; goods not discounted are drawn red.
class TFsp1 : public TRecordList {
    Q_OBJECT
public:
    explicit TFsp1(QWidget* parent = nullptr);

    TCategoryTree* TreeView1;
    QToolButton* SBpic;
    QAction* N4;

    static inline const QString NotDiscounted = QStringLiteral("不打折");
    static inline const QString Discounted = QStringLiteral("打折");

    void TreeView1Click();
    void SB33Click() override;
    void SB44Click() override;
    void SB55Click() override;
    void SB77Click() override;
    void SB88Click() override;
    void SBpicClick();
    void N3Click();
    void N4Click();

private:
    void markDiscount(const QString& mark);
};

extern TFsp1* Fsp1;
