#include "GiftPicker.h"
#include "GiftDialog.h"
#include "PickerFields.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"

TFzp2* Fzp2 = nullptr;

namespace {
const QString Exchange = QStringLiteral("tjdui");
}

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
    onTag(Exchange, PickerFields::copy(owner, {{QStringLiteral("txm"), QStringLiteral("Edit4")},
                                               {QStringLiteral("ppgg"), QStringLiteral("Edit5")},
                                               {QStringLiteral("dw"), QStringLiteral("Edit6")},
                                               {QStringLiteral("jfjs"), QStringLiteral("Edit7")}}));
    addRecord = [this] { showDialog(Ftjzp1, this, [](TFtjzp1* d) { d->openAdd(TFtjzp1::Kind); }); };
}

// The exchange dialog looks a code up again once the picker is gone, whether or not it chose.
void TFzp2::FormClose()
{
    if (xzbj->text() == Exchange)
        PickerFields::write(parentWidget(), QStringLiteral("SAO"), QStringLiteral("sao"));
}
