// The counter path on the large shop with its year of sales: a code scanned character by
// character (each character looks the goods up by code), the line it makes and the totals,
// beside the bare SQLite statements that path must run. Tickets are rung up to 20 lines,
// then started again.
#include "pairs.h"
#include "shop.h"
#include "sides.h"
#include "data/DataModule.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "sales/SalesEntry.h"
#include <array>
#include <cmath>
#include <sqlcipher/sqlite3.h>

namespace {

constexpr int LinesPerTicket = 20;

// The walk-in customer's price of the n-th scan: the goods' list price (no discount, no points).
double price(int64_t n) { return 2.5 + Shop::spread(n) % 100; }

// The total of a full ticket whose last scan was the n-th.
double ticketTotal(int64_t n)
{
    double total = 0;
    for (int64_t k = n - LinesPerTicket + 1; k <= n; ++k)
        total += price(k);
    return total;
}

void BM_CounterScan_Screen(benchmark::State& state)
{
    Shop::withSales();
    Shop::module();
    Watch watch;
    Ftjxsd1 = new TFtjxsd1;
    Ftjxsd1->show();
    int64_t scanned = 0;
    for (auto _ : state) {
        const QString code = Shop::code(Shop::spread(scanned++));
        for (int n = 1; n <= code.size(); ++n)
            Ftjxsd1->txm->setText(code.left(n));
        Ftjxsd1->SB1Click();
        if (scanned % LinesPerTicket == 0) {
            state.PauseTiming();
            watch.check();
            expect(DM1->AQxsc1->RecordCount() == LinesPerTicket && Ftjxsd1->E1->text() == QString::number(LinesPerTicket),
                   "the screen shows the ticket's lines");
            expect(std::abs(Ftjxsd1->E2->text().toDouble() - ticketTotal(scanned - 1)) < 0.005, "the screen's total");
            Ftjxsd1->newClick();   // the ticket's lines are given up
            state.ResumeTiming();
        }
    }
    watch.check();
    const std::string stored = "select count(*) from xsglc where bj='dz' and dh='" + Ftjxsd1->dh->text().toStdString() + "'";
    expect(bareValue(Shop::goods().handle(), stored) == scanned % LinesPerTicket, "the ticket's lines are stored");
    DM1->ADOC1->Execute(QStringLiteral("delete from xsglc where dh=") + Sql::quote(Ftjxsd1->dh->text()));
    delete Ftjxsd1;
}

// The goods a code finds: the columns a line is made of.
struct Found {
    int rows = 0;
    QByteArray ppgg, dw, ztbj;
    double xj = 0, kcjg = 0, jfjs = 0;
};

// The lookup of every change of the code: the goods with that code, read when there is one.
Found lookUp(Bare& find, const QByteArray& code)
{
    Found f;
    find.bind(1, code);
    while (find.row())
        if (++f.rows == 1) {
            f.ppgg = find.text(0);
            f.dw = find.text(1);
            f.ztbj = find.text(2);
            f.xj = find.number(3);
            f.kcjg = find.number(4);
            f.jfjs = find.number(5);
        }
    find.reset();
    return f;
}

void BM_CounterScan_Bare(benchmark::State& state)
{
    // The shop's own connection: each stored line folds the log back into the file, as the
    // program's must.
    sqlite3* db = Shop::withSales().handle();
    const QByteArray ticket = "XB202612120001";
    const QByteArray discounted = QStringLiteral("打折").toUtf8();
    Bare find(db, "select ppgg,dw,ztbj,xj,kcjg,jfjs from sp where txm=?");
    Bare add(db, "insert into xsglc(dh,bj,txm,ppgg,dw,zkbj,sl,yjg,zk,jg,je,jfjs,bcjf,cbjg,cbje,maoli) "
                 "values(?1,'dz',?2,?3,?4,?5,1,?6,1,?7,?7,?8,0,?9,?9,?10)");
    Bare reread(db, "select * from xsglc where rowid=?");
    Bare clear(db, "delete from xsglc where dh=?");
    std::vector<std::array<double, 3>> lines;   // quantity, amount, points of the ticket's lines
    std::array<double, 3> totals{};
    int64_t scanned = 0;
    for (auto _ : state) {
        const QByteArray code = Shop::code(Shop::spread(scanned++)).toUtf8();
        Found goods;
        for (int n = 1; n <= code.size(); ++n)
            goods = lookUp(find, code.left(n));
        expect(goods.rows == 1, "the code finds its goods");
        // The walk-in customer's line: discount 1, no points.
        const double jg = goods.ztbj == discounted ? std::round(goods.xj * 100) / 100 : goods.xj;
        add.bindAll(ticket, code, goods.ppgg, goods.dw, goods.ztbj, goods.xj, jg, goods.jfjs, goods.kcjg, jg - goods.kcjg);
        add.run();
        // The stored line as the grid shows it, and the totals over the ticket's lines.
        reread.bind(1, add.inserted());
        Produced line;
        while (reread.row())
            reread.read(line);
        reread.reset();
        expect(line.rows == 1, "the line is stored");
        lines.push_back({1, jg, 0});
        totals = {};
        for (const auto& l : lines)
            for (size_t i = 0; i < totals.size(); ++i)
                totals[i] += l[i];
        benchmark::DoNotOptimize(totals);
        // The code field is cleared: one more lookup.
        benchmark::DoNotOptimize(lookUp(find, QByteArray()));
        if (scanned % LinesPerTicket == 0) {
            state.PauseTiming();
            expect(totals[0] == LinesPerTicket && std::abs(totals[1] - ticketTotal(scanned - 1)) < 0.005, "the ticket's totals");
            clear.bind(1, ticket);
            clear.run();
            lines.clear();
            state.ResumeTiming();
        }
    }
    const std::string stored = "select count(*) from xsglc where bj='dz' and dh='" + ticket.toStdString() + "'";
    expect(bareValue(db, stored) == scanned % LinesPerTicket, "the ticket's lines are stored");
    clear.bind(1, ticket);
    clear.run();
}

CHECKED(BM_CounterScan_Bare)->Unit(benchmark::kMicrosecond);
CHECKED(BM_CounterScan_Screen)->Unit(benchmark::kMicrosecond);

const bool paired = pairs({{"BM_CounterScan_Screen", {"BM_CounterScan_Bare"}, Goal::Counter}});

}
