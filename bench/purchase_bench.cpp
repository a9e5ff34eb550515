// The purchase statistics on the large shop (200 000 purchase lines over 20 000 goods, three
// vendors and three handlers), grouped by goods and by vendor, each beside the bare statement
// it runs and beside one pass over the purchase ledger.
#include "pairs.h"
#include "shop.h"
#include "sides.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "stock/PurchaseStatDialog.h"
#include "stock/PurchaseStatistics.h"

namespace {

void purchaseLines()
{
    static const bool made = [] {
        Connection& c = Shop::goods();
        Transaction t(c);
        Query ins(&c);
        ins.SQL.setText(QStringLiteral("insert into cgfx (shbj,rq,txm,ppgg,dw,sl,jg,je,ghs,jsr,bz) "
                                       "values('已审核',:rq,:txm,:ppgg,'个',:sl,2.5,:je,:ghs,:jsr,'')"));
        for (int i = 0; i < 200000; ++i) {
            const int goods = i % 20000;
            const int quantity = i % 7 == 0 ? -1 : 1 + i % 5;
            ins.setParam(QStringLiteral("rq"), QStringLiteral("2026-03-%1").arg(1 + i % 28, 2, 10, QChar('0')));
            ins.setParam(QStringLiteral("txm"), Shop::code(goods));
            ins.setParam(QStringLiteral("ppgg"), Shop::name(goods));
            ins.setParam(QStringLiteral("sl"), quantity);
            ins.setParam(QStringLiteral("je"), quantity * 2.5);
            ins.setParam(QStringLiteral("ghs"), QStringLiteral("厂商%1").arg(i % 3));
            ins.setParam(QStringLiteral("jsr"), QStringLiteral("员工%1").arg(i % 3));
            ins.ExecSQL();
        }
        t.commit();
        return true;
    }();
    (void)made;
}

const std::string ByGoods = "select txm,ppgg,dw,sum(sl)as zsl,sum(je)as zje from cgfx where ghs like '%%' and txm like '%%' "
                            "and ppgg like '%%' and jsr like '%%' group by txm,ppgg,dw order by txm";
const std::string ByVendor = "select ghs as fenzu,txm,ppgg,dw,sum(sl)as zsl,sum(je)as zje from cgfx where ghs like '%%' "
                             "and txm like '%%' and ppgg like '%%' and jsr like '%%' group by ghs,txm,ppgg,dw order by ghs";

// One statistics run as the dialog's 统计 makes it, the totals summed into the window; its
// rows and the checksum of their sums are those of the statement.
void statistics(benchmark::State& state, bool byVendor)
{
    purchaseLines();
    Shop::module();
    const Produced& want = reference(byVendor ? ByVendor : ByGoods);
    Watch watch({QStringLiteral("统计完毕！")});
    Fcgtj1 = new TFcgtj1;
    auto* dialog = new TFcxcgtj1(Fcgtj1);   // freed with its owner
    (byVendor ? dialog->RB2 : dialog->RB1)->setChecked(true);
    for (auto _ : state) {
        dialog->BitBtn1Click();
        state.PauseTiming();
        watch.check();
        expectSame(shown(*Fcgtj1->rows.query, {"zsl", "zje"}), want, "the purchase statistics", true);
        state.ResumeTiming();
    }
    delete Fcgtj1;
}
void BM_PurchaseStat_Query(benchmark::State& s) { statistics(s, false); }
void BM_PurchaseStat_Bare(benchmark::State& s)
{
    purchaseLines();
    bareSelect(s, ByGoods);
}
void BM_PurchaseStatByVendor_Query(benchmark::State& s) { statistics(s, true); }
void BM_PurchaseStatByVendor_Bare(benchmark::State& s)
{
    purchaseLines();
    bareSelect(s, ByVendor);
}
// One pass over the purchase ledger summing its quantities and amounts.
void BM_PurchaseLedgerPass_Bare(benchmark::State& s)
{
    purchaseLines();
    bareSelect(s, "select sum(sl),sum(je) from cgfx");
}

CHECKED(BM_PurchaseLedgerPass_Bare)->Unit(benchmark::kMillisecond);
CHECKED(BM_PurchaseStat_Bare)->Unit(benchmark::kMillisecond);
CHECKED(BM_PurchaseStat_Query)->Unit(benchmark::kMillisecond)->Iterations(5);
CHECKED(BM_PurchaseStatByVendor_Bare)->Unit(benchmark::kMillisecond);
CHECKED(BM_PurchaseStatByVendor_Query)->Unit(benchmark::kMillisecond)->Iterations(5);

const bool paired = pairs({
    {"BM_PurchaseStat_Query", {"BM_PurchaseStat_Bare"}, Goal::None},
    {"BM_PurchaseStat_Query", {"BM_PurchaseLedgerPass_Bare"}, Goal::Statistics},
    {"BM_PurchaseStatByVendor_Query", {"BM_PurchaseStatByVendor_Bare"}, Goal::None},
    {"BM_PurchaseStatByVendor_Query", {"BM_PurchaseLedgerPass_Bare"}, Goal::Statistics},
});

}
