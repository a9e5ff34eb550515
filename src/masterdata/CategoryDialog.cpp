/*
 * Ties the generic code-table dialog to the goods category table and keeps its single instance in
 * Ftjlb1.
 */
#include "CategoryDialog.h"
#include "data/DataModule.h"

TFtjlb1* Ftjlb1 = nullptr;

CodeTable categoryTable()
{
    return {DM1->DSlb1, QStringLiteral("lb"), QStringLiteral("类别"), QStringLiteral("商品类别"),
            QStringLiteral("商品类别设置"), QStringLiteral("类别"), true};
}

TFtjlb1::TFtjlb1(QWidget* owner) : TCodeTableDialog(categoryTable(), owner) { bindGlobal(Ftjlb1); }
