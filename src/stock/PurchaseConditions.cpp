#include "PurchaseConditions.h"

TPurchaseConditions::TPurchaseConditions(Query* query, QWidget* owner,
                                         const QString& caption, const QString& button)
    : TQueryDialog({query, QStringLiteral("cgfx"), {QStringLiteral("sl"), QStringLiteral("je")}}, owner,
                   caption, button),
      ComboBox1(new QComboBox(this))
{
    addDateRange();
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("全部"), QStringLiteral("进货"), QStringLiteral("退货")});
    addField(QStringLiteral("类　型"), ComboBox1);
    Edit4 = addEdit(QStringLiteral("Edit4"), QStringLiteral("厂　商"));
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("编　　码"));
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("商品名称"));
    Edit3 = addEdit(QStringLiteral("Edit3"), QStringLiteral("员　　工"));
    condition(Edit4, QStringLiteral("ghs"), Always);
    condition(Edit1, QStringLiteral("txm"), Always);
    condition(Edit2, QStringLiteral("ppgg"), Always);
    condition(Edit3, QStringLiteral("jsr"), Always);
}

void TPurchaseConditions::FormShow()
{
    TQueryDialog::FormShow();
    ComboBox1->setCurrentIndex(0);
}

QStringList TPurchaseConditions::extraConditions() const
{
    switch (ComboBox1->currentIndex()) {
    case 1: return {QStringLiteral("and sl>0")};
    case 2: return {QStringLiteral("and sl<0")};
    default: return {};
    }
}
