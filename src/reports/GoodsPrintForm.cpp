/*
 * Lays out the goods price list on the shared list form: five titled columns from code to selling
 * price, with no summary band, kept in Fdysp1.
 */
#include "GoodsPrintForm.h"

TFdysp1* Fdysp1 = nullptr;

namespace {
using report::Align;

ListLayout priceListLayout()
{
    return {.columns = {{QStringLiteral("编码"), QStringLiteral("txm"), 0, 35.0, Align::Center},
                        {QStringLiteral("类别"), QStringLiteral("lb"), 35.0, 65.0, Align::Left},
                        {QStringLiteral("商品名称"), QStringLiteral("ppgg"), 65.0, 140.0, Align::Left},
                        {QStringLiteral("单位"), QStringLiteral("dw"), 140.0, 160.0, Align::Left},
                        {QStringLiteral("销售单价"), QStringLiteral("xj"), 160.0, 190.0, Align::Right}}};
}
}

TFdysp1::TFdysp1(QWidget* parent) : TListForm(priceListLayout(), parent)
{
    bindGlobal(Fdysp1);
    // No totals list is passed because this layout has no summary band.
    nameParts({&QRD1, &QRD2, &QRD3, &QRD4, &QRD5});
}
