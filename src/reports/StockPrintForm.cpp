/*
 * Lays out the stock list print form on the shared list form: code, name, unit, quantity, unit
 * cost and value, with a summary row, kept in Fdykc1.
 */
#include "StockPrintForm.h"

TFdykc1* Fdykc1 = nullptr;

namespace {
using report::Align;

ListLayout stockLayout()
{
    return {.columns = {{QStringLiteral("编码"), QStringLiteral("txm"), 0, 34.4, Align::Center},
                        {QStringLiteral("商品名称"), QStringLiteral("ppgg"), 34.4, 93.7, Align::Left},
                        {QStringLiteral("单位"), QStringLiteral("dw"), 93.7, 109.0, Align::Center},
                        {QStringLiteral("库存数量"), QStringLiteral("kcsl"), 109.0, 133.9, Align::Right},
                        {QStringLiteral("库存单价"), QStringLiteral("kcjg"), 133.9, 159.3, Align::Right},
                        {QStringLiteral("库存金额"), QStringLiteral("kcje"), 159.3, 190.0, Align::Right}},
            .summary = true,
            .totalColumns = {3, 5}};
}
}

TFdykc1::TFdykc1(QWidget* parent) : TListForm(stockLayout(), parent)
{
    bindGlobal(Fdykc1);
    // The totals skip the unit cost column: e1 stands under quantity (index 3) and e2 under value
    // (index 5).
    nameParts({&QRD1, &QRD2, &QRD3, &QRD4, &QRD5, &QRD6}, {&e1, &e2});
}
