/*
 * Turns the shared purchase conditions into the purchase list's query dialog on AQcgfx1, with
 * focus starting in the code field.
 */
#include "PurchaseQuery.h"
#include "data/DataModule.h"

TFcxcg1* Fcxcg1 = nullptr;

TFcxcg1::TFcxcg1(QWidget* owner)
    : TPurchaseConditions(DM1->AQcgfx1, owner, QStringLiteral("按条件查询"), QStringLiteral("查询"))
{
    bindGlobal(Fcxcg1);
}

void TFcxcg1::FormShow()
{
    TPurchaseConditions::FormShow();
    Edit1->setFocus();
}
