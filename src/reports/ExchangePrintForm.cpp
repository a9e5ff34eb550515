/*
 * Lays out the gift exchange print form: gift, quantity and member columns, with only the quantity
 * totalled.
 */
#include "ExchangePrintForm.h"

TFdydui1* Fdydui1 = nullptr;

namespace {
using report::Align;

ListLayout exchangeLayout()
{
    // Columns touch from 0 to 190, the member card number at 134-164 and the member name at
    // 164-190.
    return {.columns = {{QStringLiteral("日期"), QStringLiteral("rq"), 0, 22.0, Align::Center},
                        {QStringLiteral("编码"), QStringLiteral("txm"), 22.0, 50.0, Align::Center},
                        {QStringLiteral("赠品名称"), QStringLiteral("ppgg"), 50.0, 100.0, Align::Left},
                        {QStringLiteral("单位"), QStringLiteral("dw"), 100.0, 114.0, Align::Center},
                        {QStringLiteral("数量"), QStringLiteral("sl"), 114.0, 134.0, Align::Right},
                        {QStringLiteral("会员卡号"), QStringLiteral("hybm"), 134.0, 164.0, Align::Center},
                        {QStringLiteral("会员姓名"), QStringLiteral("hymc"), 164.0, 190.0, Align::Left}},
            .summary = true,
            .totalColumns = {4}};
}
}

TFdydui1::TFdydui1(QWidget* parent) : TListForm(exchangeLayout(), parent)
{
    bindGlobal(Fdydui1);
    // The data texts skip QRD4, as in the detail form, so seven names cover seven columns.
    nameParts({&QRD1, &QRD2, &QRD3, &QRD5, &QRD6, &QRD7, &QRD8}, {&e1});
}
