/*
 * Lays out the shared print form of the detail lists in seven columns and totals quantity and
 * amount.
 */
#include "DetailListForm.h"

TFdycgfx1* Fdycgfx1 = nullptr;

namespace {
using report::Align;

ListLayout detailLayout()
{
    // The edges are fractional and touch, e.g. the unit column runs from 110.2 to 124.5, and the
    // last column ends at 189.8.
    return {.columns = {{QStringLiteral("日期"), QStringLiteral("rq"), 0, 25.0, Align::Center},
                        {QStringLiteral("编码"), QStringLiteral("txm"), 25.0, 55.2, Align::Center},
                        {QStringLiteral("商品名称"), QStringLiteral("ppgg"), 55.2, 110.2, Align::Left},
                        {QStringLiteral("单位"), QStringLiteral("dw"), 110.2, 124.5, Align::Center},
                        {QStringLiteral("数量"), QStringLiteral("sl"), 124.5, 145.1, Align::Right},
                        {QStringLiteral("单价"), QStringLiteral("jg"), 145.1, 165.2, Align::Right},
                        {QStringLiteral("金额"), QStringLiteral("je"), 165.2, 189.8, Align::Right}},
            .summary = true,
            .totalColumns = {4, 6},
            // Name and unit share one cell in the totals row.
            .summaryOpenBorders = {1, 2}};
}
}

TFdycgfx1::TFdycgfx1(QWidget* parent) : TListForm(detailLayout(), parent)
{
    bindGlobal(Fdycgfx1);
    // The seven data texts are named QRD1 to QRD8 without QRD4, one per column in order.
    nameParts({&QRD1, &QRD2, &QRD3, &QRD5, &QRD6, &QRD7, &QRD8}, {&e1, &e2});
}
