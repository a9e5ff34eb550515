/*
 * Builds the vendor edit dialog over the data module's query AQghs1: nine edits, each bound to a
 * column of table ghs, then the rules their values must keep.
 */
#include "VendorDialog.h"
#include "data/DataModule.h"

TFtjghs1* Ftjghs1 = nullptr;

TFtjghs1::TFtjghs1(QWidget* owner) : TRecordDialog(DM1->AQghs1, owner)
{
    bindGlobal(Ftjghs1);
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("　　名称"), QStringLiteral("mc"));
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("　联系人"), QStringLiteral("lxr"));
    Edit3 = addEdit(QStringLiteral("Edit3"), QStringLiteral("联系方式"), QStringLiteral("lxdh"));
    Edit4 = addEdit(QStringLiteral("Edit4"), QStringLiteral("联系地址"), QStringLiteral("lxdz"));
    Edit5 = addEdit(QStringLiteral("Edit5"), QStringLiteral("传真号码"), QStringLiteral("lxcz"));
    Edit6 = addEdit(QStringLiteral("Edit6"), QStringLiteral("邮政编码"), QStringLiteral("yb"));
    Edit7 = addEdit(QStringLiteral("Edit7"), QStringLiteral("开户银行"), QStringLiteral("yhmc"));
    Edit8 = addEdit(QStringLiteral("Edit8"), QStringLiteral("银行帐号"), QStringLiteral("yhzh"));
    Edit9 = addEdit(QStringLiteral("Edit9"), QStringLiteral("备注说明"), QStringLiteral("bz"));
    // The postal code takes at most six typed characters, digits only.
    ui::typedMaxLength(Edit6, 6);
    ui::digitsOnly(Edit6);
    // The name must be filled and must not repeat an mc already in table ghs; each rule carries
    // the message shown when it fails.
    requireText(Edit1, QStringLiteral("名称不可为空！"));
    unique(Edit1, QStringLiteral("ghs"), QStringLiteral("mc"), QStringLiteral("厂商不可重复！"));
}
