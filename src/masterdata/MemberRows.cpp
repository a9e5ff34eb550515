/*
 * Builds the member grid columns, the birthday condition and the print job, so the member views
 * share one definition.
 */
#include "MemberRows.h"
#include "platform/db/Sql.h"

namespace MemberRows {

std::vector<ui::GridColumn> columns()
{
    // Only discount, points and spending are right-aligned as numbers.
    const auto number = Qt::AlignRight | Qt::AlignVCenter;
    return {{QStringLiteral("bm"), QStringLiteral("会员卡号")},
            {QStringLiteral("mc"), QStringLiteral("会员姓名")},
            {QStringLiteral("xb"), QStringLiteral("性别")},
            {QStringLiteral("dj"), QStringLiteral("会员等级")},
            {QStringLiteral("zk"), QStringLiteral("会员折扣"), number},
            {QStringLiteral("zjf"), QStringLiteral("总积分"), number},
            {QStringLiteral("zxf"), QStringLiteral("总消费"), number},
            {QStringLiteral("zj"), QStringLiteral("证件编码")},
            {QStringLiteral("yb"), QStringLiteral("邮政编码")},
            {QStringLiteral("csrq"), QStringLiteral("出生日期")},
            {QStringLiteral("lxdh"), QStringLiteral("联系方式")},
            {QStringLiteral("lxdz"), QStringLiteral("联系地址")},
            {QStringLiteral("bz"), QStringLiteral("备注")},
            {QStringLiteral("kkrq"), QStringLiteral("开卡日期")},
            {QStringLiteral("ztbj"), QStringLiteral("可用标记")}};
}

QString birthdayLine(const QString& prefix, const QDate& day)
{
    // For month 2, day 5 this gives prefix + " csrq like '%0205'". The leading % matches any first
    // four characters, so 19810205 matches whatever year it holds.
    return prefix + QStringLiteral(" csrq like ") + Sql::quote(QLatin1Char('%') + day.toString(QStringLiteral("MMdd")));
}

ListPrint::Job printJob()
{
    return {.titleSuffix = QStringLiteral("会员信息表")};
}

}
