#include "IncomeExpenseQuery.h"
#include "data/DataModule.h"
#include "platform/db/Sql.h"
#include <QComboBox>

TFcxszfx1* Fcxszfx1 = nullptr;

TFcxszfx1::TFcxszfx1(QWidget* owner)
    : TQueryDialog({DM1->AQszfx1, QStringLiteral("szfx"), {QStringLiteral("se"), QStringLiteral("ze")}}, owner)
{
    bindGlobal(Fcxszfx1);
    addDateRange();
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("全部"), QStringLiteral("收入"), QStringLiteral("支出")});
    addField(QStringLiteral("收支类别"), ComboBox1);
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("收支项目"));
    condition(Edit1, QStringLiteral("xm"), Always);
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("　经办人"));
    condition(Edit2, QStringLiteral("jsr"), Always);
}

void TFcxszfx1::FormShow()
{
    TQueryDialog::FormShow();
    ComboBox1->setCurrentIndex(0);
    Edit1->setFocus();
}

QStringList TFcxszfx1::extraConditions() const
{
    if (ComboBox1->currentIndex() == 0)
        return {};
    return {QStringLiteral("and lb=") + Sql::quote(ComboBox1->currentText())};
}
