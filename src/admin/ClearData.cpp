#include "ClearData.h"
#include "common/SharedQuery.h"
#include "data/DataModule.h"
#include "data/Schema.h"
#include "platform/db/Sql.h"
#include "platform/ui/Interaction.h"
#include <QCheckBox>
#include <QVBoxLayout>
#include <vector>

TFqingkong1* Fqingkong1 = nullptr;

namespace {

// One statement, run on the shared query of the table it empties; a step without a query
// restores a row the program relies on.
struct Step {
    Query* TDM1::*query;
    QString sql;
};

struct Group {
    QCheckBox* TFqingkong1::*box;
    const char* name;
    const char* caption;
    std::vector<Step> steps;
};

// The groups in screen order, which is also the order they are cleared in.
const std::vector<Group>& groups()
{
    static const std::vector<Group> all = {
        {&TFqingkong1::CB1, "CB1", "清除所有基本数据（厂商、商品、员工）",
         {{&TDM1::AQghs1, QStringLiteral("delete from ghs")},
          {&TDM1::AQyg1, QStringLiteral("delete from yg")},
          {&TDM1::AQsp1, QStringLiteral("delete from sp")},
          {&TDM1::AQlb1, QStringLiteral("delete from lb")},
          {&TDM1::AQdw1, QStringLiteral("delete from dw")},
          {&TDM1::AQrklx1, QStringLiteral("delete from rklx")},
          {&TDM1::AQcklx1, QStringLiteral("delete from cklx")},
          {&TDM1::AQszxm1, QStringLiteral("delete from szxm")},
          {&TDM1::AQyhsz1, QStringLiteral("delete from yhsz where yhmc<>") + Sql::quote(Schema::Administrator)},
          {&TDM1::AQquanxian1, QStringLiteral("delete from quanxian where yh<>") + Sql::quote(Schema::Administrator)}}},
        {&TFqingkong1::CB0, "CB0", "清除所有会员数据（会员、赠品、兑换）",
         {{&TDM1::AQkh1, QStringLiteral("delete from kh")},
          // The walk-in customer comes back as a new shop holds it, with no points or spending.
          {nullptr, Schema::walkInMemberInsert()},
          {&TDM1::AQdj1, QStringLiteral("delete from dj where dj<>") + Sql::quote(Schema::WalkInLevel)},
          {&TDM1::AQzp1, QStringLiteral("delete from zp")},
          {&TDM1::AQduihuan1, QStringLiteral("delete from duihuan")}}},
        {&TFqingkong1::CB2, "CB2", "清除所有采购数据（采购、退货、统计）",
         {{&TDM1::AQcgfx1, QStringLiteral("delete from cgfx")},
          {&TDM1::AQcgtj1, QStringLiteral("delete from cgtj1")}}},
        {&TFqingkong1::CB3, "CB3", "清除所有销售数据（销售、退货、统计）",
         {{&TDM1::AQxsz1, QStringLiteral("delete from xsglz")},
          {&TDM1::AQxsc1, QStringLiteral("delete from xsglc")},
          {&TDM1::AQxsfx1, QStringLiteral("delete from xsfx")},
          {&TDM1::AQxstj1, QStringLiteral("delete from xstj1")},
          {&TDM1::AQxstj2, QStringLiteral("delete from xstj2")}}},
        {&TFqingkong1::CB4, "CB4", "清除所有库存数据（入库、出库、查询）",
         {{&TDM1::AQrkfx1, QStringLiteral("delete from rkfx")},
          {&TDM1::AQckfx1, QStringLiteral("delete from ckfx")},
          // The goods stay, with no stock; their unit cost is kept.
          {&TDM1::AQsp1, QStringLiteral("update sp set kcsl=0,kcje=0")}}},
        {&TFqingkong1::CB5, "CB5", "清除所有财务数据（欠款、还款、收支）",
         {{&TDM1::AQyffx1, QStringLiteral("delete from yffx")},
          {&TDM1::AQysfx1, QStringLiteral("delete from ysfx")},
          {&TDM1::AQfkfx1, QStringLiteral("delete from fkfx")},
          {&TDM1::AQskfx1, QStringLiteral("delete from skfx")},
          {&TDM1::AQszfx1, QStringLiteral("delete from szfx")}}},
    };
    return all;
}

}

TFqingkong1::TFqingkong1(QWidget* parent)
    : AdminDialog(parent, QStringLiteral("数据清空（请先关闭其他窗口）"), QStringLiteral("清除"), QStringLiteral("取消"))
{
    bindGlobal(Fqingkong1);
    auto* layout = new QVBoxLayout(this);
    for (const Group& g : groups()) {
        QCheckBox* box = this->*g.box = new QCheckBox(QString::fromUtf8(g.caption), this);
        box->setObjectName(QLatin1String(g.name));
        layout->addWidget(box);
    }

    layout->addLayout(buttonRow());
}

// A key on 清除 alone must not empty the shop: the question comes first, and its own default,
// 取消, keeps everything.
void TFqingkong1::BitBtn1Click()
{
    if (!ui::askOkCancel(QStringLiteral("确定要清除所选数据么？")))
        return;
    std::vector<const Step*> ticked;
    for (const Group& g : groups())
        if ((this->*g.box)->isChecked())
            for (const Step& s : g.steps)
                ticked.push_back(&s);
    // All ticked groups go together or not at all; until they are stored the lists keep
    // showing their rows.
    Transaction t(*DM1->ADOC1);
    for (const Step* s : ticked)
        DM1->ADOC1->Execute(s->sql);
    t.commit();
    // The lists of the cleared tables show nothing until queried again: each table's shared
    // query is left closed on its statement.
    for (const Step* s : ticked)
        if (s->query)
            leaveClosedOn(DM1->*s->query, {s->sql});
    ui::inform(QStringLiteral("数据清除完毕！"));
    accept();
}
