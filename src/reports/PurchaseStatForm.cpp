/*
 * Lays out the purchase statistics print form on the shared list form: name, unit, quantity,
 * amount and a grouping column, with a summary row totalling quantity and amount, kept in
 * Fdycgtj1.
 */
#include "PurchaseStatForm.h"

TFdycgtj1* Fdycgtj1 = nullptr;

namespace {
using report::Align;

ListLayout statisticsLayout()
{
    return {.columns = {{QStringLiteral("商品名称"), QStringLiteral("ppgg"), 0, 63.5, Align::Left},
                        {QStringLiteral("单位"), QStringLiteral("dw"), 63.5, 79.4, Align::Center},
                        {QStringLiteral("采购数量"), QStringLiteral("zsl"), 79.4, 109.0, Align::Right},
                        {QStringLiteral("采购金额"), QStringLiteral("zje"), 109.0, 138.6, Align::Right},
                        {QStringLiteral("分组"), QStringLiteral("fenzu"), 138.6, 190.0, Align::Left}},
            .summary = true,
            .summaryCaption = QStringLiteral("总　　计"),
            .totalColumns = {2, 3}};
}
}

TFdycgtj1::TFdycgtj1(QWidget* parent) : TListForm(statisticsLayout(), parent)
{
    bindGlobal(Fdycgtj1);
    // The grouping column has index 4, and its head is exposed as QRL5 so that the statistics can
    // title it.
    QRL5 = head(4);
    nameParts({&QRD1, &QRD2, &QRD3, &QRD4, &QRD5}, {&e1, &e2});
}
