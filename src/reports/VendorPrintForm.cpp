/*
 * Lays out the vendor list print form on the shared list form: name, contact, phone and address,
 * all left-aligned, with no summary band, kept in Fdyghs1.
 */
#include "VendorPrintForm.h"

TFdyghs1* Fdyghs1 = nullptr;

namespace {
using report::Align;

ListLayout vendorLayout()
{
    return {.columns = {{QStringLiteral("名称"), QStringLiteral("mc"), 0, 55.0, Align::Left},
                        {QStringLiteral("联系人"), QStringLiteral("lxr"), 55.0, 80.0, Align::Left},
                        {QStringLiteral("联系方式"), QStringLiteral("lxdh"), 80.0, 120.0, Align::Left},
                        {QStringLiteral("联系地址"), QStringLiteral("lxdz"), 120.0, 190.0, Align::Left}}};
}
}

TFdyghs1::TFdyghs1(QWidget* parent) : TListForm(vendorLayout(), parent)
{
    bindGlobal(Fdyghs1);
    // There are four data texts for the four columns and no totals.
    nameParts({&QRD1, &QRD2, &QRD3, &QRD4});
}
