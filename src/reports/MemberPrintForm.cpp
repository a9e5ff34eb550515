/*
 * Lays out the member list print form on the shared list form: six columns from card number to
 * contact, with no summary band, kept in Fdykh1.
 */
#include "MemberPrintForm.h"

TFdykh1* Fdykh1 = nullptr;

namespace {
using report::Align;

ListLayout memberLayout()
{
    return {.columns = {{QStringLiteral("卡号"), QStringLiteral("bm"), 0, 35.0, Align::Center},
                        {QStringLiteral("姓名"), QStringLiteral("mc"), 35.0, 70.0, Align::Left},
                        {QStringLiteral("性别"), QStringLiteral("xb"), 70.0, 85.0, Align::Center},
                        {QStringLiteral("等级"), QStringLiteral("dj"), 85.0, 115.0, Align::Center},
                        {QStringLiteral("折扣"), QStringLiteral("zk"), 115.0, 135.0, Align::Right},
                        {QStringLiteral("联系方式"), QStringLiteral("lxdh"), 135.0, 190.0, Align::Left}}};
}
}

TFdykh1::TFdykh1(QWidget* parent) : TListForm(memberLayout(), parent)
{
    bindGlobal(Fdykh1);
    // The six data texts follow the columns in order, so QRD5 is the discount and QRD6 the
    // contact.
    nameParts({&QRD1, &QRD2, &QRD3, &QRD4, &QRD5, &QRD6});
}
