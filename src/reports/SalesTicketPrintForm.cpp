/*
 * Lays out the sales ticket list print form on the shared list form: date, number, member card and
 * name, total quantity and total amount, with a summary row, kept in Fdyxsgl1.
 */
#include "SalesTicketPrintForm.h"

TFdyxsgl1* Fdyxsgl1 = nullptr;

namespace {
using report::Align;

ListLayout ticketLayout()
{
    return {.columns = {{QStringLiteral("日期"), QStringLiteral("rq"), 0, 25.0, Align::Center},
                        {QStringLiteral("单号"), QStringLiteral("dh"), 25.0, 62.0, Align::Center},
                        {QStringLiteral("会员卡号"), QStringLiteral("hybm"), 62.0, 97.0, Align::Center},
                        {QStringLiteral("会员姓名"), QStringLiteral("hymc"), 97.0, 137.0, Align::Left},
                        {QStringLiteral("合计数量"), QStringLiteral("hjsl"), 137.0, 162.0, Align::Right},
                        {QStringLiteral("合计金额"), QStringLiteral("hjje"), 162.0, 190.0, Align::Right}},
            .summary = true,
            .totalColumns = {4, 5}};
}
}

TFdyxsgl1::TFdyxsgl1(QWidget* parent) : TListForm(ticketLayout(), parent)
{
    bindGlobal(Fdyxsgl1);
    // e1 and e2 stand under columns 4 and 5, the quantity and the amount.
    nameParts({&QRD1, &QRD2, &QRD3, &QRD4, &QRD5, &QRD6}, {&e1, &e2});
}
