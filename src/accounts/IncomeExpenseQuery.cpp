/*
 * Builds the income and expense search over the shared szfx query, listed with its se and ze
 * columns. It has a date range, a category choice over lb, and item and handler edits conditioned
 * on xm and jsr. Showing it puts the cursor on the item.
 */
#include "IncomeExpenseQuery.h"
#include "data/DataModule.h"
#include <QComboBox>

TFcxszfx1* Fcxszfx1 = nullptr;

TFcxszfx1::TFcxszfx1(QWidget* owner)
    : TQueryDialog({DM1->AQszfx1, QStringLiteral("szfx"), {QStringLiteral("se"), QStringLiteral("ze")}}, owner)
{
    bindGlobal(Fcxszfx1);
    addDateRange();
    // The category choice is built from the two values of lb; the search dialog's header names 全部
    // as the entry for both.
    ComboBox1 = addChoice(QStringLiteral("ComboBox1"), QStringLiteral("收支类别"),
                          valueChoices(QStringLiteral("lb"), {QStringLiteral("收入"), QStringLiteral("支出")}));
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("收支项目"));
    condition(Edit1, QStringLiteral("xm"), Always);
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("　经办人"));
    condition(Edit2, QStringLiteral("jsr"), Always);
}

void TFcxszfx1::FormShow()
{
    TQueryDialog::FormShow();
    Edit1->setFocus();
}
