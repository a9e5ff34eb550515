/*
 * Sets up the goods picker for stock dialogs over the goods source, with a category tree to the
 * left of the grid. Rows can be narrowed by clicking a category or by searching on name and code.
 * The grid's column order is what the Column enum in the header indexes. The add action opens the
 * goods dialog in add mode.
 */
#include "StockGoodsPicker.h"
#include "GoodsDialog.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"

TFsp2* Fsp2 = nullptr;

TFsp2::TFsp2(QWidget* owner)
    : TPicker(DM1->DSsp1, QStringLiteral("sp"), QStringLiteral("选择商品资料"), QStringLiteral("没有商品可选择！"), owner),
      TreeView1(new TCategoryTree(this))
{
    bindGlobal(Fsp2);
    // The inherited search edits are renamed to match this class's aliases Edit2 and Edit3.
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3->setObjectName(QStringLiteral("Edit3"));
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    const auto centred = Qt::AlignHCenter | Qt::AlignVCenter;
    // Keep this order: TFsp2::Column uses positions 4 to 7 (jj, kcjg, ms, bz), and reordering
    // would make callers hide the wrong columns.
    DBGrid1->setColumns({{QStringLiteral("txm"), QStringLiteral("编码"), centred},
                         {QStringLiteral("ppgg"), QStringLiteral("商品名称")},
                         {QStringLiteral("dw"), QStringLiteral("单位"), centred},
                         {QStringLiteral("kcsl"), QStringLiteral("库存数量")},
                         {QStringLiteral("jj"), QStringLiteral("采购单价")},
                         {QStringLiteral("kcjg"), QStringLiteral("库存单价")},
                         {QStringLiteral("ms"), QStringLiteral("商品描述")},
                         {QStringLiteral("bz"), QStringLiteral("备注")},
                         {QStringLiteral("ztbj"), QStringLiteral("打折标记"), Qt::AlignRight | Qt::AlignVCenter},
                         {QStringLiteral("lb"), QStringLiteral("类别")}});
    searchOn(QStringLiteral("ppgg"), QStringLiteral("按商品名称查询"), QStringLiteral("txm"), QStringLiteral("按商品编码查询"),
             SecondAlways);
    addRecord = [this] { showDialog(Ftjsp1, this, [](TFtjsp1* d) { d->openAdd(TFtjsp1::Kind); }); };

    // The category tree stands on the left of the grid.
    TreeView1->standLeftOf(DBGrid1);
    resize(900, 500);
    // The tree is filled once here, when the picker is built.
    TreeView1->Treerefresh();
    ui::connectHandler(TreeView1, &QTreeWidget::itemClicked, this, &TFsp2::TreeView1Click);
}

void TFsp2::TreeView1Click()
{
    // Both search edits are cleared so no old search text remains alongside the category filter on
    // the query.
    Edit2->clear();
    Edit3->clear();
    TreeView1->filterGoods(query);
    DBGrid1->setFocus();
}
