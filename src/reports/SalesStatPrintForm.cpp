/*
 * Lays out the sales statistics print form on the shared list form: goods, unit, quantity, amount
 * and an untitled group column, with totals of quantity and amount, kept in Fdyxstj1.
 */
#include "SalesStatPrintForm.h"

TFdyxstj1* Fdyxstj1 = nullptr;

namespace {
using report::Align;

ListLayout statLayout()
{
    return {.columns = {{QStringLiteral("商品名称"), QStringLiteral("ppgg"), 0, 75.0, Align::Left},
                        {QStringLiteral("单位"), QStringLiteral("dw"), 75.0, 92.0, Align::Center},
                        {QStringLiteral("销售数量"), QStringLiteral("zsl"), 92.0, 120.0, Align::Right},
                        {QStringLiteral("销售金额"), QStringLiteral("zje"), 120.0, 150.0, Align::Right},
                        {QString(), QString(), 150.0, 190.0, Align::Left}},
            .summary = true,
            .summaryCaption = QStringLiteral("总　　计"),
            .totalColumns = {2, 3}};
}
}

TFdyxstj1::TFdyxstj1(QWidget* parent) : TListForm(statLayout(), parent)
{
    bindGlobal(Fdyxstj1);
    // Clearing the hook leaves preview to the engine's own window instead of the shared one.
    QuickRep1->OnPreview = nullptr;
    nameParts({&QRD2, &QRD3, &QRD4, &QRD5, &QRD6}, {&e1, &e2});
    // QRL6 is the untitled fifth head, which has no data field of its own.
    QRL6 = head(4);
}
