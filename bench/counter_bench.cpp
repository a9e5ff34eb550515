// The counter path on a large shop: a code scanned character by character (each character
// looks the goods up by code), the line it makes and the totals, beside the bare SQLite
// statements that path needs at least. Tickets are rung up to 20 lines, then started again.
#include "shop_fixture.h"
#include "sales/SalesEntry.h"
#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int LinesPerTicket = 20;

QString codeOf(int64_t i) { return QStringLiteral("69%1").arg((i * 7919) % 200000, 11, 10, QChar('0')); }

void BM_CounterScan_Screen(benchmark::State& state)
{
    largeShopModule();
    Ftjxsd1 = new TFtjxsd1;
    Ftjxsd1->show();
    int64_t scanned = 0;
    for (auto _ : state) {
        const QString code = codeOf(scanned++);
        for (int n = 1; n <= code.size(); ++n)
            Ftjxsd1->txm->setText(code.left(n));
        Ftjxsd1->SB1Click();
        benchmark::DoNotOptimize(Ftjxsd1->E2->text());
        if (scanned % LinesPerTicket == 0) {
            state.PauseTiming();
            Ftjxsd1->newClick();   // its lines are given up
            state.ResumeTiming();
        }
    }
    Ftjxsd1->close();
    delete Ftjxsd1;
}

void BM_CounterScan_Bare(benchmark::State& state)
{
    sqlite3* db = largeShop().handle();
    sqlite3_stmt *find = nullptr, *add = nullptr, *sum = nullptr;
    sqlite3_prepare_v2(db, "select * from sp where txm=?", -1, &find, nullptr);
    sqlite3_prepare_v2(db, "insert into xsglc(dh,bj,txm,ppgg,dw,zkbj,sl,yjg,zk,jg,je,jfjs,bcjf,cbjg,cbje,maoli) "
                           "values('XS202603070001','dz',?,?,?,?,1,?,1,?,?,?,0,?,?,?)", -1, &add, nullptr);
    sqlite3_prepare_v2(db, "select sum(sl),sum(je),sum(bcjf) from xsglc where dh='XS202603070001' and bj='dz'", -1, &sum, nullptr);
    int64_t scanned = 0;
    for (auto _ : state) {
        const QByteArray code = codeOf(scanned++).toUtf8();
        for (int n = 1; n <= code.size(); ++n) {
            sqlite3_bind_text(find, 1, code.constData(), n, SQLITE_TRANSIENT);
            while (sqlite3_step(find) == SQLITE_ROW)
                if (n == code.size()) {
                    // The goods' columns become the line.
                    for (int c : {1, 2, 3, 14})
                        sqlite3_bind_text(add, c == 14 ? 4 : c, reinterpret_cast<const char*>(sqlite3_column_text(find, c)), -1, SQLITE_TRANSIENT);
                    for (int p : {5, 6, 7})
                        sqlite3_bind_double(add, p, sqlite3_column_double(find, 5));
                    sqlite3_bind_double(add, 8, sqlite3_column_double(find, 11));
                    sqlite3_bind_double(add, 9, sqlite3_column_double(find, 7));
                    sqlite3_bind_double(add, 10, sqlite3_column_double(find, 7));
                    sqlite3_bind_double(add, 11, 1);
                }
            sqlite3_reset(find);
        }
        sqlite3_step(add);
        sqlite3_reset(add);
        sqlite3_step(sum);
        benchmark::DoNotOptimize(sqlite3_column_double(sum, 1));
        sqlite3_reset(sum);
        if (scanned % LinesPerTicket == 0) {
            state.PauseTiming();
            sqlite3_exec(db, "delete from xsglc", nullptr, nullptr, nullptr);
            state.ResumeTiming();
        }
    }
    sqlite3_finalize(find);
    sqlite3_finalize(add);
    sqlite3_finalize(sum);
    sqlite3_exec(db, "delete from xsglc", nullptr, nullptr, nullptr);
}

BENCHMARK(BM_CounterScan_Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CounterScan_Screen)->Unit(benchmark::kMicrosecond);

}
