#include "SalesStatPrintForm.h"

TFdyxstj1* Fdyxstj1 = nullptr;

namespace {
using report::Align;

ListLayout statLayout()
{
    return {.columns = {{QStringLiteral("商品名称"), 0, 75.0, Align::Left},
                        {QStringLiteral("单位"), 75.0, 92.0, Align::Center},
                        {QStringLiteral("销售数量"), 92.0, 120.0, Align::Right},
                        {QStringLiteral("销售金额"), 120.0, 150.0, Align::Right},
                        {QString(), 150.0, 190.0, Align::Left}},
            .summary = true,
            .summaryCaption = QStringLiteral("总　　计"),
            .totalColumns = {2, 3}};
}
}

TFdyxstj1::TFdyxstj1(QWidget* parent) : TListForm(statLayout(), parent)
{
    QuickRep1->OnPreview = nullptr;
    QRD2 = dataTexts[0];
    QRD3 = dataTexts[1];
    QRD4 = dataTexts[2];
    QRD5 = dataTexts[3];
    QRD6 = dataTexts[4];
    QRL6 = columnTitles[4];
    e1 = totalLabels[0];
    e2 = totalLabels[1];
}

TFdyxstj1::~TFdyxstj1()
{
    if (Fdyxstj1 == this)
        Fdyxstj1 = nullptr;
}
