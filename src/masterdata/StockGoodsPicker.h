#pragma once
#include "CategoryTree.h"
#include "common/Picker.h"

// Chooses goods for the dialogs that move stock, by category, name or code. Each caller hands
// the fields that receive the chosen row's code, name, unit and (where it has one) its own
// price, and its hidden scan flag `sao`, set to "xuan" before so that filling its code field
// makes no lookup; it may show or hide grid columns before showing the picker:
//   sao->setText("xuan");
//   showDialog(Fsp2, this, [this](TFsp2* p) {
//       p->xzbj->setText("tjcg"); p->scanFlag = sao;
//       p->receiveInto({{"txm", Edit4}, {"ppgg", Edit5}, {"dw", Edit6}, {"jj", Edit7}});
//       p->DBGrid1->setColumnVisible(TFsp2::StockCostColumn, false);
//   });
class TFsp2 : public TPicker {
    Q_OBJECT
public:
    explicit TFsp2(QWidget* owner);

    // Grid columns a caller shows or hides.
    enum Column { PurchasePriceColumn = 4, StockCostColumn = 5, DescriptionColumn = 6, RemarkColumn = 7 };

    TCategoryTree* TreeView1;
    // The goods are searched by name (the picker's first search edit) and code (its second).
    QLineEdit* const Edit2 = TPicker::Edit1;   // 按商品名称查询
    QLineEdit* const Edit3 = TPicker::Edit2;   // 按商品编码查询

    void TreeView1Click();
};

extern TFsp2* Fsp2;
