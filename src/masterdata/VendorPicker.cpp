/*
 * Picks a vendor for the caller, putting its name mc into the caller's field; it shows the vendor
 * list's columns, searches by name or address, and can add a vendor through the vendor dialog.
 */
#include "VendorPicker.h"
#include "VendorDialog.h"
#include "VendorList.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"

TFghs2* Fghs2 = nullptr;

TFghs2::TFghs2(QWidget* owner)
    : TPicker(DM1->DSghs1, QStringLiteral("ghs"), QStringLiteral("选择厂商资料"), QStringLiteral("没有厂商可选择！"), owner)
{
    bindGlobal(Fghs2);
    DBGrid1->setColumns(TFghs1::columns());
    searchOn(QStringLiteral("mc"), QStringLiteral("按厂商名称名称"), QStringLiteral("lxdz"), QStringLiteral("按联系地址查询"),
             SecondWhenFilled);
    choiceColumn = QStringLiteral("mc");
    addRecord = [this] { showDialog(Ftjghs1, this, [](TFtjghs1* d) { d->openAdd(QStringLiteral("厂商资料")); }); };
}
