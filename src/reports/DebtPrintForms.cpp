/*
 * Defines one debt-list print layout that is shared by two forms, which differ only in the global
 * pointer each binds. It has five columns and totals only the amount column.
 */
#include "DebtPrintForms.h"

TFdyyffx1* Fdyyffx1 = nullptr;
TFdyfkfx1* Fdyfkfx1 = nullptr;

namespace {
using report::Align;

ListLayout debtLayout()
{
    // The party and amount columns have empty field names, which the calling list fills in.
    return {.columns = {{QStringLiteral("日期"), QStringLiteral("rq"), 0, 28.0, Align::Center},
                        {QStringLiteral("单号"), QStringLiteral("dh"), 28.0, 68.0, Align::Center},
                        {QStringLiteral("厂商"), QString(), 68.0, 120.0, Align::Left},
                        {QStringLiteral("应付款"), QString(), 120.0, 155.0, Align::Right},
                        {QStringLiteral("经办人"), QStringLiteral("jsr"), 155.0, 190.0, Align::Center}},
            .summary = true,
            .totalColumns = {3}};
}
}

// The base class binds no global; each subclass binds its own.
TDebtPrintForm::TDebtPrintForm(QWidget* parent) : TListForm(debtLayout(), parent)
{
    nameParts({&QRD1, &QRD2, &QRD3, &QRD4, &QRD5}, {&e1});
    // Head indices count from 0 as totalColumns does, so 2 and 3 are the party and amount columns.
    QRL3 = head(2);
    QRL4 = head(3);
}

TFdyyffx1::TFdyyffx1(QWidget* parent) : TDebtPrintForm(parent) 
{
    bindGlobal(Fdyyffx1);
}

TFdyfkfx1::TFdyfkfx1(QWidget* parent) : TDebtPrintForm(parent) 
{
    bindGlobal(Fdyfkfx1);
}
