#pragma once
#include "CategoryTree.h"
#include "common/Picker.h"

// Chooses goods for the dialogs that move stock, by category, name or code. The chosen row's
// texts go into the caller's fields named by its tag, in the order code, name, unit, price:
//   "tjcg"  purchase receipt dialog  -> Edit4 txm, Edit5 ppgg, Edit6 dw, Edit7 jj (purchase price)
//   "tjrk"  other stock-in dialog    -> Edit4 txm, Edit5 ppgg, Edit6 dw, Edit7 kcjg (stock unit cost)
//   "tjck"  other stock-out dialog   -> Edit4 txm, Edit5 ppgg, Edit6 dw, Edit7 kcjg (stock unit cost)
//   "xgkc2" unit conversion          -> Edit5 txm, Edit6 ppgg, Edit7 dw
//   "xgkc3" quick replenishment      -> txm, ppgg, dw, cgjg jj (purchase price)
// Each caller has a hidden scan flag `sao`: it sets "xuan" before it opens the picker, so that
// filling its code field makes no lookup, and the picker sets it back to "sao" when it closes,
// however it was closed. The caller owns the picker, names its fields as above
// (PickerFields.h), and may show or hide grid columns before showing it:
//   Ftjcg1->sao->setText("xuan");
//   Fsp2 = new TFsp2(this); Fsp2->xzbj->setText("tjcg");
//   Fsp2->DBGrid1->setColumnVisible(TFsp2::StockCostColumn, false);
//   Fsp2->showModal(); Fsp2 = nullptr;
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
    void FormClose() override;
};

extern TFsp2* Fsp2;
