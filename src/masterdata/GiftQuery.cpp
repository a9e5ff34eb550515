/*
 * The query dialog over the gift query, given sl and je with the table. Code and name each give a
 * condition, on txm and ppgg. The stock choice maps each item to a comparison on sl.
 */
#include "GiftQuery.h"
#include "data/DataModule.h"
#include <QComboBox>

TFcxzp1* Fcxzp1 = nullptr;

TFcxzp1::TFcxzp1(QWidget* owner)
    : TQueryDialog({DM1->AQzp1, QStringLiteral("zp"), {QStringLiteral("sl"), QStringLiteral("je")}},
                   owner)
{
    bindGlobal(Fcxzp1);
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("　　编码"));
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("赠品名称"));
    ComboBox1 = addChoice(QStringLiteral("ComboBox1"), QStringLiteral("库存数量"),
                          {{QStringLiteral("全部"), QString()},
                           {QStringLiteral("库存＞0"), QStringLiteral("sl>0")},
                           {QStringLiteral("库存＝0"), QStringLiteral("sl=0")},
                           {QStringLiteral("库存＜0"), QStringLiteral("sl<0")}});
    condition(Edit2, QStringLiteral("ppgg"), Always);
    condition(Edit1, QStringLiteral("txm"), Always);
}
