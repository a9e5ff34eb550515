/*
 * The gift picker over the gift table for the points exchange dialog. It shows code, name, unit,
 * stock and points, and searches by code or by name. Its add action opens the gift dialog in add
 * mode. The caller decides what is handed back and into which fields.
 */
#include "GiftPicker.h"
#include "GiftDialog.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"

TFzp2* Fzp2 = nullptr;

TFzp2::TFzp2(QWidget* owner)
    : TPicker(DM1->DSzp1, QStringLiteral("zp"), QStringLiteral("选择赠品资料"), QStringLiteral("没有增品可选择！"), owner)
{
    bindGlobal(Fzp2);
    DBGrid1->setColumns({{QStringLiteral("txm"), QStringLiteral("编码")},
                         {QStringLiteral("ppgg"), QStringLiteral("赠品名称")},
                         {QStringLiteral("dw"), QStringLiteral("单位")},
                         {QStringLiteral("sl"), QStringLiteral("库存数量")},
                         {QStringLiteral("jfjs"), QStringLiteral("所需积分")}});
    searchOn(QStringLiteral("txm"), QStringLiteral("按增品编码查询"), QStringLiteral("ppgg"), QStringLiteral("按商品名称查询"),
             SecondAlways);
    addRecord = [this] { showDialog(Ftjzp1, this, [](TFtjzp1* d) { d->openAdd(TFtjzp1::Kind); }); };
}
