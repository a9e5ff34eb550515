// The engine's query beside the bare SQLite statement it runs, on a large shop.
#include "shop_fixture.h"
#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void querySelect(benchmark::State& state, const char* sql)
{
    Query q(&largeShop());
    for (auto _ : state) {
        q.SQL.setText(QString::fromUtf8(sql));
        q.Open();
        benchmark::DoNotOptimize(q.RecordCount());
        q.Close();
    }
}

const char* const AllGoods = "SELECT * FROM sp order by id";
const char* const OneCode = "SELECT * FROM sp where txm='6900000123456'";

void BM_OpenAllGoods_Bare(benchmark::State& s) { bareSelect(s, AllGoods); }
void BM_OpenAllGoods_Query(benchmark::State& s) { querySelect(s, AllGoods); }
void BM_LookupCode_Bare(benchmark::State& s) { bareSelect(s, OneCode); }
void BM_LookupCode_Query(benchmark::State& s) { querySelect(s, OneCode); }

BENCHMARK(BM_OpenAllGoods_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAllGoods_Query)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookupCode_Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LookupCode_Query)->Unit(benchmark::kMicrosecond);

// Prints each Query time beside its bare statement's, as a ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const std::string name = r.benchmark_name();
            const auto cut = name.rfind("_Bare");
            if (cut != std::string::npos)
                bare_[name.substr(0, cut)] = r.GetAdjustedRealTime();
            const auto q = name.rfind("_Query");
            if (q != std::string::npos && bare_.count(name.substr(0, q)))
                GetOutputStream() << "  ratio " << name.substr(0, q) << ": "
                                  << r.GetAdjustedRealTime() / bare_[name.substr(0, q)] << "x of the bare statement\n";
        }
    }

private:
    std::map<std::string, double> bare_;
};

}

int main(int argc, char** argv)
{
    // The window benchmarks need the widgets, drawn nowhere.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    largeShop();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
