#include "GiftQuery.h"
#include "data/DataModule.h"
#include <QComboBox>

TFcxzp1* Fcxzp1 = nullptr;

namespace {
// The stock choices and the condition each adds.
const std::pair<QString, QString> StockChoices[] = {
    {QStringLiteral("全部"), QString()},
    {QStringLiteral("库存＞0"), QStringLiteral("and sl>0")},
    {QStringLiteral("库存＝0"), QStringLiteral("and sl=0")},
    {QStringLiteral("库存＜0"), QStringLiteral("and sl<0")},
};
}

TFcxzp1::TFcxzp1(QWidget* owner)
    : TQueryDialog({DM1->AQzp1, QStringLiteral("zp"), {QStringLiteral("sl"), QStringLiteral("je")}},
                   owner)
{
    bindGlobal(Fcxzp1);
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("　　编码"));
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("赠品名称"));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const auto& [choice, line] : StockChoices)
        ComboBox1->addItem(choice);
    addField(QStringLiteral("库存数量"), ComboBox1);
    condition(Edit2, QStringLiteral("ppgg"), Always);
    condition(Edit1, QStringLiteral("txm"), Always);
}

void TFcxzp1::FormShow()
{
    ComboBox1->setCurrentIndex(0);
    TQueryDialog::FormShow();
}

QStringList TFcxzp1::extraConditions() const
{
    const QString line = StockChoices[ComboBox1->currentIndex()].second;
    return line.isEmpty() ? QStringList() : QStringList{line};
}
