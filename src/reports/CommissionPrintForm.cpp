/*
 * Lays out the employee commission print form in four touching columns and totals the last three.
 */
#include "CommissionPrintForm.h"

TFdyxstj2* Fdyxstj2 = nullptr;

namespace {
using report::Align;

ListLayout commissionLayout()
{
    // Each column's right edge is the next one's left edge (70, 110, 150); totalColumns 1, 2, 3
    // are the three commission amounts.
    return {.columns = {{QStringLiteral("员工"), QStringLiteral("yuangong"), 0, 70.0, Align::Left},
                        {QStringLiteral("销售提成额"), QStringLiteral("sltc"), 70.0, 110.0, Align::Right},
                        {QStringLiteral("金额提成额"), QStringLiteral("jetc"), 110.0, 150.0, Align::Right},
                        {QStringLiteral("总提成额"), QStringLiteral("ztc"), 150.0, 190.0, Align::Right}},
            .summary = true,
            .totalColumns = {1, 2, 3}};
}
}

TFdyxstj2::TFdyxstj2(QWidget* parent) : TListForm(commissionLayout(), parent)
{
    bindGlobal(Fdyxstj2);
    // Four data texts for four columns, three labels for three totals.
    nameParts({&QRD1, &QRD2, &QRD3, &QRD4}, {&e1, &e2, &e3});
}
