/*
 * Runs the statistics dialog on the shared statistics query AQxstj1, adding three split choices to
 * the inherited sales line conditions. Turning a radio button on emits regrouped with that split's
 * column title, or empty for none, and the list empties itself. FormShow closes the query, resets
 * to no split and announces that. 统计 rebuilds the query with or without a leading fenzu column,
 * emits the four sums and closes the dialog.
 */
#include "SalesStatQuery.h"
#include "common/ControlsOff.h"
#include "common/SharedQuery.h"
#include "data/DataModule.h"
#include "platform/ui/Interaction.h"

TFcxxstj1* Fcxxstj1 = nullptr;

namespace {
// The lines' figures, summed per group: per goods, and per member card or salesperson first.
const QString Figures = QStringLiteral("sl as zsl,je as zje,cbje as zcb,maoli as zmaoli from xsfx");
}

TFcxxstj1::TFcxxstj1(QWidget* owner)
    : TSalesLineQuery({DM1->AQxstj1, QStringLiteral("xsfx")}, owner, QStringLiteral("按条件统计"),
                      QStringLiteral("统计"))
{
    bindGlobal(Fcxxstj1);
    RB1 = new QRadioButton(QStringLiteral("不分组统计"));
    RB2 = new QRadioButton(QStringLiteral("会员分组统计"));
    RB3 = new QRadioButton(QStringLiteral("员工分组统计"));
    RB1->setObjectName(QStringLiteral("RB1"));
    RB2->setObjectName(QStringLiteral("RB2"));
    RB3->setObjectName(QStringLiteral("RB3"));
    RB1->setChecked(true);
    addLine({RB1, RB2, RB3});
    ui::connectHandler(RB1, &QRadioButton::toggled, this, [this](bool on) { if (on) RB1Click(); });
    ui::connectHandler(RB2, &QRadioButton::toggled, this, [this](bool on) { if (on) RB2Click(); });
    ui::connectHandler(RB3, &QRadioButton::toggled, this, [this](bool on) { if (on) RB3Click(); });
    routeEnter(Edit4, {RB1, RB2, RB3});
}

void TFcxxstj1::FormShow()
{
    TSalesLineQuery::FormShow();
    // The query is closed so that rows of an earlier split never stand under the reset, unsplit
    // column.
    DM1->AQxstj1->Close();
    RB1->setChecked(true);
    emit groupingShown(QString());
    RB1->setFocus();
}

void TFcxxstj1::RB1Click() { emit regrouped(QString()); }
void TFcxxstj1::RB2Click() { emit regrouped(ByMember); }
void TFcxxstj1::RB3Click() { emit regrouped(BySalesperson); }

void TFcxxstj1::BitBtn1Click()
{
    Query* q = DM1->AQxstj1;
    // A member split gives "select hybm as fenzu,txm,ppgg,dw,…" and a salesperson split uses jsr
    // the same way.
    const QString split = RB2->isChecked() ? QStringLiteral("hybm as fenzu,") : RB3->isChecked() ? QStringLiteral("jsr as fenzu,") : QString();
    {
        ControlsOff still(q);
        reopenSummed(q, QStringList{QStringLiteral("select ") + split + QStringLiteral("txm,ppgg,dw,") + Figures} + conditions(),
                     split.isEmpty() ? 3 : 4);
        const ListQuery result{q, QString(), {QStringLiteral("zsl"), QStringLiteral("zje"), QStringLiteral("zcb"), QStringLiteral("zmaoli")}};
        // The sums come in the order zsl, zje, zcb, zmaoli, which the list's total panels follow.
        emit queried(result.sumRows());
        ui::inform(QStringLiteral("统计完毕！"));
    }
    close();
}
