// The purchase statistics on a large shop (200 000 purchase lines over 20 000 goods, three
// vendors and three handlers), grouped by goods and by vendor, each beside the bare
// SQLite statement it runs.
#include "shop_fixture.h"
#include "platform/ui/Interaction.h"
#include "stock/PurchaseStatDialog.h"
#include "stock/PurchaseStatistics.h"
#include <benchmark/benchmark.h>

namespace {

// Answers every message at once: the run ends with "统计完毕！".
class Silent : public ui::Interaction {
public:
    ui::Answer message(QWidget*, const QString&, const QString&, ui::Icon, ui::Buttons) override { return ui::Answer::Ok; }
    int runModal(QDialog*) override { return 0; }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    bool shellOpen(const QUrl&) override { return false; }
};

void purchaseLines()
{
    static const bool made = [] {
        Connection& c = largeShop();
        Transaction t(c);
        Query ins(&c);
        ins.SQL.setText(QStringLiteral("insert into cgfx (shbj,rq,txm,ppgg,dw,sl,jg,je,ghs,jsr,bz) "
                                       "values('已审核',:rq,:txm,:ppgg,'个',:sl,2.5,:je,:ghs,:jsr,'')"));
        for (int i = 0; i < 200000; ++i) {
            const int goods = i % 20000;
            const int quantity = i % 7 == 0 ? -1 : 1 + i % 5;
            ins.setParam(QStringLiteral("rq"), QStringLiteral("2026-03-%1").arg(1 + i % 28, 2, 10, QChar('0')));
            ins.setParam(QStringLiteral("txm"), QStringLiteral("69%1").arg(goods, 11, 10, QChar('0')));
            ins.setParam(QStringLiteral("ppgg"), QStringLiteral("商品%1号").arg(goods));
            ins.setParam(QStringLiteral("sl"), quantity);
            ins.setParam(QStringLiteral("je"), quantity * 2.5);
            ins.setParam(QStringLiteral("ghs"), QStringLiteral("厂商%1").arg(i % 3));
            ins.setParam(QStringLiteral("jsr"), QStringLiteral("员工%1").arg(i % 3));
            ins.ExecSQL();
        }
        t.commit();
        return true;
    }();
    benchmark::DoNotOptimize(made);
}

// One statistics run as the dialog's 统计 makes it, the totals summed into the window.
void statistics(benchmark::State& state, bool byVendor)
{
    purchaseLines();
    largeShopModule();
    Silent silent;
    ui::setInteraction(&silent);
    Fcgtj1 = new TFcgtj1;
    auto* dialog = new TFcxcgtj1(Fcgtj1);
    (byVendor ? dialog->RB2 : dialog->RB1)->setChecked(true);
    for (auto _ : state) {
        dialog->BitBtn1Click();
        benchmark::DoNotOptimize(Fcgtj1->StatusBar1->panelText(3));
    }
    delete Fcgtj1;
    ui::setInteraction(nullptr);
}
void BM_PurchaseStat_Query(benchmark::State& s) { statistics(s, false); }
void BM_PurchaseStat_Bare(benchmark::State& s)
{
    purchaseLines();
    bareSelect(s, "select txm,ppgg,dw,sum(sl)as zsl,sum(je)as zje from cgfx where ghs like '%%' and txm like '%%' "
                  "and ppgg like '%%' and jsr like '%%' group by txm,ppgg,dw order by txm");
}
void BM_PurchaseStatByVendor_Query(benchmark::State& s) { statistics(s, true); }
void BM_PurchaseStatByVendor_Bare(benchmark::State& s)
{
    purchaseLines();
    bareSelect(s, "select ghs as fenzu,txm,ppgg,dw,sum(sl)as zsl,sum(je)as zje from cgfx where ghs like '%%' "
                  "and txm like '%%' and ppgg like '%%' and jsr like '%%' group by ghs,txm,ppgg,dw order by ghs");
}

}

BENCHMARK(BM_PurchaseStat_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PurchaseStat_Query)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PurchaseStatByVendor_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PurchaseStatByVendor_Query)->Unit(benchmark::kMillisecond)->Iterations(5);
