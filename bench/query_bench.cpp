// The engine's query beside the bare SQLite statement it runs, on the large shop.
#include "pairs.h"
#include "shop.h"
#include "sides.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

namespace {

// Each timed pass opens the query and checks only its row count against the bare statement's
// result. The cell-by-cell comparison runs once after the loop, so its cost stays out of the
// timing.
void querySelect(benchmark::State& state, const std::string& sql)
{
    const Produced& want = reference(sql);
    Query q(&Shop::goods());
    q.SQL.setText(QString::fromStdString(sql));
    for (auto _ : state) {
        q.Open();
        expect(q.RecordCount() == want.rows, sql + " shows the rows the bare statement finds");
        q.Close();
    }
    // Cell for cell once, outside the timing.
    q.Open();
    expectSame(shown(q), want, sql);
}

const std::string AllGoods = "SELECT * FROM sp order by id";
// Shop::code(123456) gives "6900000123456". With the default 200 000 goods this matches exactly
// one row. A TORVANE_BENCH_GOODS below 123 457 leaves it matching none, and the reference would
// then hold no rows.
const std::string OneCode = "SELECT * FROM sp where txm='" + Shop::code(123456).toStdString() + "'";

void BM_OpenAllGoods_Bare(benchmark::State& s) { bareSelect(s, AllGoods); }
void BM_OpenAllGoods_Query(benchmark::State& s) { querySelect(s, AllGoods); }
void BM_LookupCode_Bare(benchmark::State& s) { bareSelect(s, OneCode); }
void BM_LookupCode_Query(benchmark::State& s) { querySelect(s, OneCode); }

CHECKED(BM_OpenAllGoods_Bare)->Unit(benchmark::kMillisecond);
CHECKED(BM_OpenAllGoods_Query)->Unit(benchmark::kMillisecond);
// A single indexed row returns in microseconds, so milliseconds would show it as zero.
CHECKED(BM_LookupCode_Bare)->Unit(benchmark::kMicrosecond);
CHECKED(BM_LookupCode_Query)->Unit(benchmark::kMicrosecond);

const bool paired = pairs({
    {"BM_OpenAllGoods_Query", {"BM_OpenAllGoods_Bare"}, Goal::List},
    {"BM_LookupCode_Query", {"BM_LookupCode_Bare"}, Goal::Counter},
});

}
