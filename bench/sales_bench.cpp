// The sales lists on a large shop with 1 000 000 posted sales lines over the past year (about
// 2 740 a day, three to a ticket): opening the ticket list and the detail list, a month's
// detail query, the statistics in their three splits with a drill-down, and the employee
// commission, each beside the bare SQLite statements it runs.
#include "shop_fixture.h"
#include "common/LoggedIn.h"
#include "platform/types/Clock.h"
#include "data/DataModule.h"
#include "platform/ui/Interaction.h"
#include "sales/Commission.h"
#include "sales/SalesDetail.h"
#include "sales/SalesDetailQuery.h"
#include "sales/SalesStat.h"
#include "sales/SalesStatQuery.h"
#include "sales/TicketList.h"
#include <QApplication>
#include <QDate>
#include <benchmark/benchmark.h>

namespace {

constexpr int Lines = 1000000;
constexpr int Days = 365;

// Every message is answered OK at once; no dialog is run.
class Unattended : public ui::Interaction {
public:
    ui::Answer message(QWidget*, const QString&, const QString&, ui::Icon, ui::Buttons) override { return ui::Answer::Ok; }
    int runModal(QDialog*) override { return 0; }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    bool shellOpen(const QUrl&) override { return false; }
};

void bind(sqlite3_stmt* st, int column, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(st, column, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// The large shop with its sales ledger and ticket headers, and the data module on it, the
// administrator at work.
void salesShop()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    static Unattended unattended;
    ui::setInteraction(&unattended);
    LoggedIn::operatorName = Schema::Administrator;
    sqlite3* db = largeShop().handle();
    Transaction t(largeShop());
    sqlite3_stmt *line = nullptr, *header = nullptr;
    sqlite3_prepare_v2(db, "insert into xsfx (rq,txm,ppgg,dw,sl,jg,je,cbje,maoli,hybm,hymc,jsr,bz,dh,cbjg) "
                           "values(?1,?2,?3,'个',?4,?5,?4*?5,?4*?6,?4*(?5-?6),?7,?8,?9,'',?10,?6)", -1, &line, nullptr);
    sqlite3_prepare_v2(db, "insert into xsglz (shbj,dh,rq,hybm,hymc,hjsl,hjje,bcjf,jsr,zhidan,kdrq,bz) "
                           "values('已审核',?1,?2,?3,?4,3,30,3,?5,'系统管理员',?2,'')", -1, &header, nullptr);
    const QDate today = Clock::today();
    for (int i = 0; i < Lines; ++i) {
        const int day = i % Days, ticket = i / (3 * Days);   // the day's ticket counter
        const QString rq = Clock::dateText(today.addDays(-day));
        const QString dh = QStringLiteral("XS%1%2").arg(today.addDays(-day).toString(QStringLiteral("yyyyMMdd"))).arg(ticket + 1, 4, 10, QChar('0'));
        const int goods = int((int64_t(i) * 7919) % 200000);
        const QString card = QStringLiteral("8%1").arg(i % 5000, 5, 10, QChar('0'));
        const QString salesperson = QStringLiteral("员工%1").arg(i % 20);
        bind(line, 1, rq);
        bind(line, 2, QStringLiteral("69%1").arg(goods, 11, 10, QChar('0')));
        bind(line, 3, QStringLiteral("商品%1号").arg(goods));
        sqlite3_bind_double(line, 4, i % 10 == 0 ? -1 : 1 + i % 3);
        sqlite3_bind_double(line, 5, 2.5 + goods % 100);
        sqlite3_bind_double(line, 6, 1.5 + goods % 100);
        bind(line, 7, card);
        bind(line, 8, QStringLiteral("会员%1").arg(i % 5000));
        bind(line, 9, salesperson);
        bind(line, 10, dh);
        sqlite3_step(line);
        sqlite3_reset(line);
        if ((i / Days) % 3 == 0) {
            bind(header, 1, dh);
            bind(header, 2, rq);
            bind(header, 3, card);
            bind(header, 4, QStringLiteral("会员%1").arg(i % 5000));
            bind(header, 5, salesperson);
            sqlite3_step(header);
            sqlite3_reset(header);
        }
    }
    sqlite3_finalize(line);
    sqlite3_finalize(header);
    t.commit();
    if (!DM1) {
        DM1 = new TDM1(qApp);
        DM1->ADOC1->ConnectionString = largeShop().ConnectionString;
        DM1->ADOC1->Open();
    }
}

std::string today() { return Clock::todayText().toStdString(); }

// A list window as the menu opens it: created and shown with its rows and totals.
template <class W>
void openList(benchmark::State& state, W*& global)
{
    salesShop();
    for (auto _ : state) {
        global = new W;
        global->show();
        benchmark::DoNotOptimize(global->StatusBar1->panelText(2));
        state.PauseTiming();
        delete global;
        state.ResumeTiming();
    }
}

void bareText(benchmark::State& state, const std::string& sql)
{
    salesShop();
    bareSelect(state, sql.c_str());
}

void BM_TicketListOpen_Query(benchmark::State& s) { openList(s, Fxsgl1); }
void BM_TicketListOpen_BareTotals(benchmark::State& s)
{
    bareText(s, "SELECT sum(hjsl),sum(hjje) FROM xsglz where rq='" + today() + "'");
}
void BM_TicketListOpen_BareRows(benchmark::State& s) { bareText(s, "SELECT * FROM xsglz where rq='" + today() + "' order by dh"); }

void BM_SalesDetailOpen_Query(benchmark::State& s) { openList(s, Fxsfx1); }
void BM_SalesDetailOpen_BareTotals(benchmark::State& s)
{
    bareText(s, "SELECT sum(sl),sum(je),sum(cbje),sum(maoli) FROM xsfx where rq='" + today() + "'");
}
void BM_SalesDetailOpen_BareRows(benchmark::State& s) { bareText(s, "SELECT * FROM xsfx where rq='" + today() + "' order by id"); }

// The detail query over the last month with every other condition empty (about 84 000 lines).
void BM_SalesDetailMonth_Query(benchmark::State& state)
{
    salesShop();
    Fxsfx1 = new TFxsfx1;
    Fxsfx1->show();
    auto* dialog = new TFcxxs1(Fxsfx1);   // freed with its owner
    dialog->FormShow();
    dialog->CheckBox1->setChecked(true);
    for (auto _ : state) {
        dialog->BitBtn1Click();
        benchmark::DoNotOptimize(Fxsfx1->StatusBar1->panelText(2));
    }
    delete Fxsfx1;
}
std::string monthConditions()
{
    return " where hybm like '%%' and txm like '%%' and ppgg like '%%' and jsr like '%%' and rq>='" +
           Clock::dateText(Clock::today().addMonths(-1)).toStdString() + "'and rq<='" + today() + "'";
}
void BM_SalesDetailMonth_BareTotals(benchmark::State& s)
{
    bareText(s, "SELECT sum(sl),sum(je),sum(cbje),sum(maoli) FROM xsfx" + monthConditions());
}
void BM_SalesDetailMonth_BareRows(benchmark::State& s) { bareText(s, "SELECT * FROM xsfx" + monthConditions() + " order by id"); }

// A statistics run over every line, or over the last month (split 0: none, 1: by member,
// 2: by salesperson).
void statistics(benchmark::State& state, int split, bool lastMonth = false)
{
    salesShop();
    Fxstj1 = new TFxstj1;
    Fxstj1->show();
    auto* dialog = new TFcxxstj1(Fxstj1);   // freed with its owner
    dialog->FormShow();
    dialog->CheckBox1->setChecked(lastMonth);
    (split == 1 ? dialog->RB2 : split == 2 ? dialog->RB3 : dialog->RB1)->setChecked(true);
    for (auto _ : state) {
        dialog->BitBtn1Click();
        benchmark::DoNotOptimize(Fxstj1->StatusBar1->panelText(2));
    }
    delete Fxstj1;
}
const std::string AllLines = " from xsfx where hybm like'%%' and txm like '%%' and ppgg like '%%' and jsr like '%%' ";
const std::string Sums = "sum(sl)as zsl,sum(je)as zje,sum(cbje)as zcb,sum(maoli)as zmaoli";
void BM_SalesStat_Query(benchmark::State& s) { statistics(s, 0); }
void BM_SalesStat_Bare(benchmark::State& s) { bareText(s, "select txm,ppgg,dw," + Sums + AllLines + "group by txm,ppgg,dw order by txm"); }
void BM_SalesStatMonth_Query(benchmark::State& s) { statistics(s, 0, true); }
void BM_SalesStatMonth_Bare(benchmark::State& s)
{
    bareText(s, "select txm,ppgg,dw," + Sums + " from xsfx" + monthConditions() + " group by txm,ppgg,dw order by txm");
}
void BM_SalesStatByMember_Query(benchmark::State& s) { statistics(s, 1); }
void BM_SalesStatByMember_Bare(benchmark::State& s)
{
    bareText(s, "select hybm as fenzu,txm,ppgg,dw," + Sums + AllLines + "group by hybm,txm,ppgg,dw order by hybm");
}
void BM_SalesStatBySalesperson_Query(benchmark::State& s) { statistics(s, 2); }
void BM_SalesStatBySalesperson_Bare(benchmark::State& s)
{
    bareText(s, "select jsr as fenzu,txm,ppgg,dw," + Sums + AllLines + "group by jsr,txm,ppgg,dw order by jsr");
}

// 明细 on the first row of the statistics split by member: that member's lines of that goods.
void BM_SalesStatDrillDown_Query(benchmark::State& state)
{
    salesShop();
    Fxstj1 = new TFxstj1;
    Fxstj1->show();
    auto* dialog = new TFcxxstj1(Fxstj1);
    dialog->FormShow();
    dialog->RB2->setChecked(true);
    dialog->BitBtn1Click();
    DM1->AQxstj1->First();
    for (auto _ : state) {
        Fxstj1->SB77Click();
        benchmark::DoNotOptimize(Fxsfx1->StatusBar1->panelText(2));
    }
    delete Fxsfx1;
    delete Fxstj1;
}

void commission(benchmark::State& state, bool lastMonth)
{
    salesShop();
    Fxstj2 = new TFxstj2;
    Fxstj2->show();
    Fxstj2->CheckBox1->setChecked(lastMonth);
    for (auto _ : state) {
        Fxstj2->BB1Click();
        benchmark::DoNotOptimize(Fxstj2->StatusBar1->panelText(2));
    }
    delete Fxstj2;
}
std::string commissionStatement(const std::string& dates)
{
    return "select xsfx.jsr as yuangong,sum(xsfx.sl*sp.slt) as sltc,sum(xsfx.je*sp.jet) as jetc,"
           "sum(xsfx.sl*sp.slt+xsfx.je*sp.jet)as ztc " +
           std::string(dates.empty() ? "from sp left join xsfx" : "from xsfx join sp") + " on sp.txm=xsfx.txm "
           "and sp.txm=xsfx.txm and sp.ppgg=xsfx.ppgg and sp.dw=xsfx.dw where jsr like'%%' " +
           dates + " group by xsfx.jsr order by xsfx.jsr";
}
void BM_Commission_Query(benchmark::State& s) { commission(s, false); }
void BM_Commission_Bare(benchmark::State& s) { bareText(s, commissionStatement({})); }
void BM_CommissionMonth_Query(benchmark::State& s) { commission(s, true); }
void BM_CommissionMonth_Bare(benchmark::State& s)
{
    bareText(s, commissionStatement(monthConditions().substr(monthConditions().find(" and rq"))));
}

#define SALES_BENCH(name) BENCHMARK(name)->Unit(benchmark::kMillisecond)->Iterations(3)
SALES_BENCH(BM_TicketListOpen_BareTotals);
SALES_BENCH(BM_TicketListOpen_BareRows);
SALES_BENCH(BM_TicketListOpen_Query);
SALES_BENCH(BM_SalesDetailOpen_BareTotals);
SALES_BENCH(BM_SalesDetailOpen_BareRows);
SALES_BENCH(BM_SalesDetailOpen_Query);
SALES_BENCH(BM_SalesDetailMonth_BareTotals);
SALES_BENCH(BM_SalesDetailMonth_BareRows);
SALES_BENCH(BM_SalesDetailMonth_Query);
SALES_BENCH(BM_SalesStat_Bare);
SALES_BENCH(BM_SalesStat_Query);
SALES_BENCH(BM_SalesStatMonth_Bare);
SALES_BENCH(BM_SalesStatMonth_Query);
SALES_BENCH(BM_SalesStatByMember_Bare);
SALES_BENCH(BM_SalesStatByMember_Query);
SALES_BENCH(BM_SalesStatBySalesperson_Bare);
SALES_BENCH(BM_SalesStatBySalesperson_Query);
SALES_BENCH(BM_SalesStatDrillDown_Query);
SALES_BENCH(BM_Commission_Bare);
SALES_BENCH(BM_Commission_Query);
SALES_BENCH(BM_CommissionMonth_Bare);
SALES_BENCH(BM_CommissionMonth_Query);

}
