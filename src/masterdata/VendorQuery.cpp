/*
 * Builds the vendor query dialog over AQghs1: four edits, each tied to a column of table ghs as a
 * search condition.
 */
#include "VendorQuery.h"
#include "data/DataModule.h"

TFcxghs1* Fcxghs1 = nullptr;

TFcxghs1::TFcxghs1(QWidget* owner)
    : TQueryDialog({DM1->AQghs1, QStringLiteral("ghs")}, owner)
{
    bindGlobal(Fcxghs1);
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("　　名称"));
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("　联系人"));
    Edit3 = addEdit(QStringLiteral("Edit3"), QStringLiteral("联系方式"));
    Edit4 = addEdit(QStringLiteral("Edit4"), QStringLiteral("联系地址"));
    // The name condition always applies, even when left empty; contact, phone and address apply
    // only when filled.
    condition(Edit1, QStringLiteral("mc"), Always);
    condition(Edit2, QStringLiteral("lxr"), WhenFilled);
    condition(Edit3, QStringLiteral("lxdh"), WhenFilled);
    condition(Edit4, QStringLiteral("lxdz"), WhenFilled);
}
