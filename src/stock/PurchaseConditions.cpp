/*
 * Builds the conditions dialog shared by the purchase query and the purchase statistics, over
 * table "cgfx" with totals sl and je. The caller supplies the query, the caption and the text of
 * the action button.
 */
#include "PurchaseConditions.h"

TPurchaseConditions::TPurchaseConditions(Query* query, QWidget* owner,
                                         const QString& caption, const QString& button)
    : TQueryDialog({query, QStringLiteral("cgfx"), {QStringLiteral("sl"), QStringLiteral("je")}}, owner,
                   caption, button)
{
    addDateRange();
    // 进货 passes "sl>0" and 退货 passes "sl<0", so a line with quantity 0 matches neither and shows
    // only under 全部.
    ComboBox1 = addChoice(QStringLiteral("ComboBox1"), QStringLiteral("类　型"),
                          {{QStringLiteral("全部"), QString()},
                           {QStringLiteral("进货"), QStringLiteral("sl>0")},
                           {QStringLiteral("退货"), QStringLiteral("sl<0")}});
    Edit4 = addEdit(QStringLiteral("Edit4"), QStringLiteral("厂　商"));
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("编　　码"));
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("商品名称"));
    Edit3 = addEdit(QStringLiteral("Edit3"), QStringLiteral("员　　工"));
    condition(Edit4, QStringLiteral("ghs"), Always);
    condition(Edit1, QStringLiteral("txm"), Always);
    condition(Edit2, QStringLiteral("ppgg"), Always);
    condition(Edit3, QStringLiteral("jsr"), Always);
}
