// The sales lists on the large shop with a year of posted sales (a million ledger lines, about
// 2 740 a day, three to a ticket): opening the ticket list and the detail list, a month's
// detail query, the statistics in their three splits with a drill-down, and the employee
// commission, each beside the bare statements it runs; the statistics and the commission also
// beside one pass over the ledger, over all of it or over the same month.
#include "pairs.h"
#include "shop.h"
#include "sides.h"
#include "common/ControlsOff.h"
#include "data/DataModule.h"
#include "platform/db/Query.h"
#include "platform/types/Clock.h"
#include "sales/Commission.h"
#include "sales/SalesDetail.h"
#include "sales/SalesDetailQuery.h"
#include "sales/SalesStat.h"
#include "sales/SalesStatQuery.h"
#include "sales/TicketList.h"
#include <QDate>

namespace {

const QStringList StatisticsDone{QStringLiteral("统计完毕！")};

std::string today() { return Clock::todayText().toStdString(); }
std::string monthAgo() { return Clock::dateText(Clock::today().addMonths(-1)).toStdString(); }

void bare(benchmark::State& state, const std::string& sql)
{
    Shop::withSales();
    bareSelect(state, sql);
}

// A list window as the menu opens it: created and shown with its rows and totals.
template <class W>
void openList(benchmark::State& state, W*& global, const std::string& rowsSql)
{
    Shop::withSales();
    Shop::module();
    const Produced& want = reference(rowsSql);
    Watch watch;
    for (auto _ : state) {
        global = new W;
        global->show();
        state.PauseTiming();
        watch.check();
        expectSame(shown(*global->rows.query), want, global->windowTitle().toStdString());
        delete global;
        state.ResumeTiming();
    }
}

std::string ticketsToday() { return " FROM xsglz where rq='" + today() + "'"; }
void BM_TicketListOpen_Query(benchmark::State& s) { openList(s, Fxsgl1, "SELECT *" + ticketsToday() + " order by dh"); }
void BM_TicketListOpen_BareTotals(benchmark::State& s) { bare(s, "SELECT sum(hjsl),sum(hjje)" + ticketsToday()); }
void BM_TicketListOpen_BareRows(benchmark::State& s) { bare(s, "SELECT *" + ticketsToday() + " order by dh"); }

const std::string LineSums = "SELECT sum(sl),sum(je),sum(cbje),sum(maoli) FROM xsfx";
std::string linesToday() { return " where rq='" + today() + "'"; }
void BM_SalesDetailOpen_Query(benchmark::State& s) { openList(s, Fxsfx1, "SELECT * FROM xsfx" + linesToday() + " order by id"); }
void BM_SalesDetailOpen_BareTotals(benchmark::State& s) { bare(s, LineSums + linesToday()); }
void BM_SalesDetailOpen_BareRows(benchmark::State& s) { bare(s, "SELECT * FROM xsfx" + linesToday() + " order by id"); }

// The query dialog's conditions with every text empty and the last month ticked.
std::string monthConditions()
{
    return " where hybm like '%%' and txm like '%%' and ppgg like '%%' and jsr like '%%' and rq>='" + monthAgo() +
           "'and rq<='" + today() + "'";
}

// The detail query over the last month with every other condition empty (about 84 000 lines).
void BM_SalesDetailMonth_Query(benchmark::State& state)
{
    Shop::withSales();
    Shop::module();
    const Produced& want = reference("SELECT * FROM xsfx" + monthConditions() + " order by id");
    Watch watch;
    Fxsfx1 = new TFxsfx1;
    Fxsfx1->show();
    auto* dialog = new TFcxxs1(Fxsfx1);   // freed with its owner
    dialog->FormShow();
    dialog->CheckBox1->setChecked(true);
    for (auto _ : state) {
        dialog->BitBtn1Click();
        state.PauseTiming();
        watch.check();
        expectSame(shown(*Fxsfx1->rows.query), want, "the month's sales detail");
        state.ResumeTiming();
    }
    delete Fxsfx1;
}
void BM_SalesDetailMonth_BareTotals(benchmark::State& s) { bare(s, LineSums + monthConditions()); }
void BM_SalesDetailMonth_BareRows(benchmark::State& s) { bare(s, "SELECT * FROM xsfx" + monthConditions() + " order by id"); }

// The floor of the statistics: one pass over the ledger summing its four columns, over all of
// it or over the last month.
void BM_LedgerPass_Bare(benchmark::State& s) { bare(s, LineSums); }
void BM_LedgerPassMonth_Bare(benchmark::State& s) { bare(s, LineSums + " where rq>='" + monthAgo() + "' and rq<='" + today() + "'"); }

const std::string AllLines = " from xsfx where hybm like'%%' and txm like '%%' and ppgg like '%%' and jsr like '%%' ";
const std::string Sums = "sum(sl)as zsl,sum(je)as zje,sum(cbje)as zcb,sum(maoli)as zmaoli";
std::string statement(int split, bool lastMonth)
{
    const std::string where = lastMonth ? " from xsfx" + monthConditions() + " " : AllLines;
    switch (split) {
    case 1:
        return "select hybm as fenzu,txm,ppgg,dw," + Sums + where + "group by hybm,txm,ppgg,dw order by hybm";
    case 2:
        return "select jsr as fenzu,txm,ppgg,dw," + Sums + where + "group by jsr,txm,ppgg,dw order by jsr";
    default:
        return "select txm,ppgg,dw," + Sums + where + "group by txm,ppgg,dw order by txm";
    }
}

// The statistics window and its query dialog (split 0: none, 1: by member, 2: by salesperson).
TFcxxstj1* statisticsDialog(int split, bool lastMonth)
{
    Fxstj1 = new TFxstj1;
    Fxstj1->show();
    auto* dialog = new TFcxxstj1(Fxstj1);   // freed with its owner
    dialog->FormShow();
    dialog->CheckBox1->setChecked(lastMonth);
    (split == 1 ? dialog->RB2 : split == 2 ? dialog->RB3 : dialog->RB1)->setChecked(true);
    return dialog;
}

// A statistics run over every line, or over the last month: the rows and the checksum of their
// sums are those of the statement.
void statistics(benchmark::State& state, int split, bool lastMonth = false)
{
    Shop::withSales();
    Shop::module();
    const Produced& want = reference(statement(split, lastMonth));
    Watch watch(StatisticsDone);
    TFcxxstj1* dialog = statisticsDialog(split, lastMonth);
    for (auto _ : state) {
        dialog->BitBtn1Click();
        state.PauseTiming();
        watch.check();
        expectSame(shown(*Fxstj1->rows.query, {"zsl", "zje", "zcb", "zmaoli"}), want, "the sales statistics", true);
        state.ResumeTiming();
    }
    delete Fxstj1;
}
void BM_SalesStat_Query(benchmark::State& s) { statistics(s, 0); }
void BM_SalesStat_Bare(benchmark::State& s) { bare(s, statement(0, false)); }
void BM_SalesStatMonth_Query(benchmark::State& s) { statistics(s, 0, true); }
void BM_SalesStatMonth_Bare(benchmark::State& s) { bare(s, statement(0, true)); }
void BM_SalesStatByMember_Query(benchmark::State& s) { statistics(s, 1); }
void BM_SalesStatByMember_Bare(benchmark::State& s) { bare(s, statement(1, false)); }
void BM_SalesStatBySalesperson_Query(benchmark::State& s) { statistics(s, 2); }
void BM_SalesStatBySalesperson_Bare(benchmark::State& s) { bare(s, statement(2, false)); }

// 明细 on a row of the statistics split by member (member 800000's lines of goods 0), the
// detail list already open: that member's lines of that goods, and their totals.
std::string drilled()
{
    return " where ppgg='" + Shop::name(0).toStdString() + "' and txm='" + Shop::code(0).toStdString() +
           "' and dw='个' and hybm='800000'";
}
void BM_SalesStatDrillDown_Query(benchmark::State& state)
{
    Shop::withSales();
    Shop::module();
    const Produced& want = reference("SELECT * FROM xsfx" + drilled() + " order by id");
    Watch watch(StatisticsDone);
    TFcxxstj1* dialog = statisticsDialog(1, false);
    dialog->BitBtn1Click();
    Query& groups = *Fxstj1->rows.query;
    auto text = [&groups](const char* column) { return groups.FieldByName(QLatin1String(column)).AsString(); };
    {
        ControlsOff still(&groups);
        for (groups.First(); !groups.Eof(); groups.Next())
            if (text("fenzu") == QLatin1String("800000") && text("txm") == Shop::code(0))
                break;
    }
    expect(!groups.Eof(), "the statistics by member hold member 800000's goods 0");
    Fxsfx1 = new TFxsfx1;
    Fxsfx1->show();
    for (auto _ : state) {
        Fxstj1->SB77Click();
        state.PauseTiming();
        watch.check();
        expectSame(shown(*Fxsfx1->rows.query), want, "the drill-down");
        state.ResumeTiming();
    }
    delete Fxsfx1;
    delete Fxstj1;
}
void BM_SalesStatDrillDown_BareTotals(benchmark::State& s) { bare(s, LineSums + drilled()); }
void BM_SalesStatDrillDown_BareRows(benchmark::State& s) { bare(s, "SELECT * FROM xsfx" + drilled() + " order by id"); }

std::string commissionStatement(bool lastMonth)
{
    return "select xsfx.jsr as yuangong,sum(xsfx.sl*sp.slt) as sltc,sum(xsfx.je*sp.jet) as jetc,"
           "sum(xsfx.sl*sp.slt+xsfx.je*sp.jet)as ztc " +
           std::string(lastMonth ? "from xsfx join sp" : "from sp left join xsfx") + " on sp.txm=xsfx.txm "
           "and sp.txm=xsfx.txm and sp.ppgg=xsfx.ppgg and sp.dw=xsfx.dw where jsr like'%%' " +
           (lastMonth ? "and rq>='" + monthAgo() + "'and rq<='" + today() + "' " : std::string()) +
           "group by xsfx.jsr order by xsfx.jsr";
}
void commission(benchmark::State& state, bool lastMonth)
{
    Shop::withSales();
    Shop::module();
    const Produced& want = reference(commissionStatement(lastMonth));
    Watch watch(StatisticsDone);
    Fxstj2 = new TFxstj2;
    Fxstj2->show();
    Fxstj2->CheckBox1->setChecked(lastMonth);
    for (auto _ : state) {
        Fxstj2->BB1Click();
        state.PauseTiming();
        watch.check();
        expectSame(shown(*Fxstj2->rows.query, {"sltc", "jetc", "ztc"}), want, "the commission", true);
        state.ResumeTiming();
    }
    delete Fxstj2;
}
void BM_Commission_Query(benchmark::State& s) { commission(s, false); }
void BM_Commission_Bare(benchmark::State& s) { bare(s, commissionStatement(false)); }
void BM_CommissionMonth_Query(benchmark::State& s) { commission(s, true); }
void BM_CommissionMonth_Bare(benchmark::State& s) { bare(s, commissionStatement(true)); }

// The lists that open in milliseconds run as often as the library finds steady; what reads
// the ledger takes up to seconds, three of each.
#define LIST_BENCH(name) CHECKED(name)->Unit(benchmark::kMillisecond)
#define LEDGER_BENCH(name) CHECKED(name)->Unit(benchmark::kMillisecond)->Iterations(3)
LIST_BENCH(BM_TicketListOpen_BareTotals);
LIST_BENCH(BM_TicketListOpen_BareRows);
LIST_BENCH(BM_TicketListOpen_Query);
LIST_BENCH(BM_SalesDetailOpen_BareTotals);
LIST_BENCH(BM_SalesDetailOpen_BareRows);
LIST_BENCH(BM_SalesDetailOpen_Query);
LIST_BENCH(BM_SalesStatDrillDown_BareTotals);
LIST_BENCH(BM_SalesStatDrillDown_BareRows);
// Its set-up runs the statistics by member: one call, many drill-downs.
LIST_BENCH(BM_SalesStatDrillDown_Query)->Iterations(200);
LEDGER_BENCH(BM_SalesDetailMonth_BareTotals);
LEDGER_BENCH(BM_SalesDetailMonth_BareRows);
LEDGER_BENCH(BM_SalesDetailMonth_Query);
LEDGER_BENCH(BM_LedgerPass_Bare);
LEDGER_BENCH(BM_SalesStat_Bare);
LEDGER_BENCH(BM_SalesStat_Query);
LEDGER_BENCH(BM_SalesStatByMember_Bare);
LEDGER_BENCH(BM_SalesStatByMember_Query);
LEDGER_BENCH(BM_SalesStatBySalesperson_Bare);
LEDGER_BENCH(BM_SalesStatBySalesperson_Query);
LEDGER_BENCH(BM_Commission_Bare);
LEDGER_BENCH(BM_Commission_Query);
LEDGER_BENCH(BM_LedgerPassMonth_Bare);
LEDGER_BENCH(BM_SalesStatMonth_Bare);
LEDGER_BENCH(BM_SalesStatMonth_Query);
LEDGER_BENCH(BM_CommissionMonth_Bare);
LEDGER_BENCH(BM_CommissionMonth_Query);

const bool paired = pairs({
    {"BM_TicketListOpen_Query", {"BM_TicketListOpen_BareTotals", "BM_TicketListOpen_BareRows"}, Goal::List},
    {"BM_SalesDetailOpen_Query", {"BM_SalesDetailOpen_BareTotals", "BM_SalesDetailOpen_BareRows"}, Goal::List},
    {"BM_SalesDetailMonth_Query", {"BM_SalesDetailMonth_BareTotals", "BM_SalesDetailMonth_BareRows"}, Goal::List},
    {"BM_SalesStatDrillDown_Query", {"BM_SalesStatDrillDown_BareTotals", "BM_SalesStatDrillDown_BareRows"}, Goal::List},
    {"BM_SalesStat_Query", {"BM_SalesStat_Bare"}, Goal::None},
    {"BM_SalesStatByMember_Query", {"BM_SalesStatByMember_Bare"}, Goal::None},
    {"BM_SalesStatBySalesperson_Query", {"BM_SalesStatBySalesperson_Bare"}, Goal::None},
    {"BM_Commission_Query", {"BM_Commission_Bare"}, Goal::None},
    {"BM_SalesStatMonth_Query", {"BM_SalesStatMonth_Bare"}, Goal::None},
    {"BM_CommissionMonth_Query", {"BM_CommissionMonth_Bare"}, Goal::None},
    {"BM_SalesStat_Query", {"BM_LedgerPass_Bare"}, Goal::Statistics},
    {"BM_SalesStatByMember_Query", {"BM_LedgerPass_Bare"}, Goal::Statistics},
    {"BM_SalesStatBySalesperson_Query", {"BM_LedgerPass_Bare"}, Goal::Statistics},
    {"BM_Commission_Query", {"BM_LedgerPass_Bare"}, Goal::Statistics},
    {"BM_SalesStatMonth_Query", {"BM_LedgerPassMonth_Bare"}, Goal::Statistics},
    {"BM_CommissionMonth_Query", {"BM_LedgerPassMonth_Bare"}, Goal::Statistics},
});

}
