/*
 * Lays out the gift stock print form on the shared list form: five columns, the second and fifth
 * untitled, and a summary row totalling the quantity column, kept in Fdyzp1.
 */
#include "GiftPrintForm.h"

TFdyzp1* Fdyzp1 = nullptr;

namespace {
using report::Align;

ListLayout giftLayout()
{
    return {.columns = {{QStringLiteral("编码"), QStringLiteral("txm"), 0, 40.0, Align::Center},
                        {QString(), QStringLiteral("ppgg"), 40.0, 110.0, Align::Left},
                        {QStringLiteral("单位"), QStringLiteral("dw"), 110.0, 130.0, Align::Center},
                        {QStringLiteral("库存数量"), QStringLiteral("sl"), 130.0, 160.0, Align::Right},
                        {QString(), QStringLiteral("jfjs"), 160.0, 190.0, Align::Right}},
            .summary = true,
            .totalColumns = {3}};
}
}

TFdyzp1::TFdyzp1(QWidget* parent) : TListForm(giftLayout(), parent)
{
    bindGlobal(Fdyzp1);
    // All five column heads are exposed so that callers can title the open second and fifth
    // columns.
    QRL1 = head(0);
    QRL2 = head(1);
    QRL3 = head(2);
    QRL4 = head(3);
    QRL5 = head(4);
    // Data texts follow the columns left to right, so QRD4 is the quantity, and e1 is the only
    // total.
    nameParts({&QRD1, &QRD2, &QRD3, &QRD4, &QRD5}, {&e1});
}
