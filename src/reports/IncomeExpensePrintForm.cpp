/*
 * Lays out the income and expense list on the shared list form: six columns from date to handler
 * and a summary row with two totals, kept in Fdyszfx1.
 */
#include "IncomeExpensePrintForm.h"

TFdyszfx1* Fdyszfx1 = nullptr;

namespace {
using report::Align;

ListLayout incomeExpenseLayout()
{
    return {.columns = {{QStringLiteral("日期"), QStringLiteral("rq"), 0, 28.0, Align::Center},
                        {QStringLiteral("类别"), QStringLiteral("lb"), 28.0, 45.0, Align::Center},
                        {QStringLiteral("项目"), QStringLiteral("xm"), 45.0, 95.0, Align::Left},
                        {QStringLiteral("收入额"), QStringLiteral("se"), 95.0, 125.0, Align::Right},
                        {QStringLiteral("支出额"), QStringLiteral("ze"), 125.0, 155.0, Align::Right},
                        {QStringLiteral("经办人"), QStringLiteral("jsr"), 155.0, 190.0, Align::Center}},
            .summary = true,
            .totalColumns = {3, 4}};
}
}

TFdyszfx1::TFdyszfx1(QWidget* parent) : TListForm(incomeExpenseLayout(), parent)
{
    bindGlobal(Fdyszfx1);
    // With totalColumns {3, 4}, e1 stands under income and e2 under expense; the six data texts
    // follow the columns left to right.
    nameParts({&QRD1, &QRD2, &QRD3, &QRD4, &QRD5, &QRD6}, {&e1, &e2});
}
