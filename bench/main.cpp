// The benchmarks on a generated large shop: every program path beside the bare SQLite work it
// must do at least, in the same run, and the ratio of each pair against its goal.
#include "pairs.h"
#include "shop.h"
#include "sides.h"
#include "platform/ui/Application.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <iomanip>
#include <map>
#include <sstream>
#include <string_view>
#include <unistd.h>

namespace {

std::vector<Pair>& registered()
{
    static std::vector<Pair> all;
    return all;
}

// Prints the runs as the console does, then each pair's ratio of the medians of the
// repetitions: real time, with the processor time in brackets (on a busy machine the real
// time waits for other work as well). The goal is judged on the real time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;
    bool failed = false;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            failed = failed || r.error_occurred;
            if (r.error_occurred)
                continue;
            // With repetitions the median stands for the benchmark; else its one run.
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Iteration || median)
                times_[r.run_name.function_name] = {r.GetAdjustedRealTime(), r.GetAdjustedCPUTime(), r.time_unit};
        }
    }

    void Finalize() override
    {
        std::ostream& out = GetOutputStream();
        out << "\nPairs: the program's time / the bare work's time, medians, real (processor)\n";
        for (const Pair& p : allPairs()) {
            double real = 0, cpu = 0;
            if (!add(p.program, real, cpu))
                continue;
            double bareReal = 0, bareCpu = 0;
            bool complete = true;
            for (const std::string& b : p.bare)
                complete = add(b, bareReal, bareCpu) && complete;
            if (!complete)
                continue;
            std::ostringstream bare;
            for (size_t i = 0; i < p.bare.size(); ++i)
                bare << (i ? " + " : "") << p.bare[i];
            out << "  " << std::left << std::setw(34) << p.program << " / " << std::setw(62) << bare.str() << std::right
                << std::fixed << std::setprecision(2) << std::setw(7) << real / bareReal << "x (" << cpu / bareCpu << "x)";
            if (p.goal != Goal::None)
                out << "  goal " << p.goal << "x" << (real / bareReal <= p.goal ? "" : "  MISSES");
            out << "\n";
        }
        ConsoleReporter::Finalize();
    }

private:
    struct Time {
        double real, cpu;
        benchmark::TimeUnit unit;
    };
    std::map<std::string, Time> times_;

    // Adds a benchmark's times in seconds; false when it did not run (filtered out or failed).
    bool add(const std::string& name, double& real, double& cpu) const
    {
        const auto it = times_.find(name);
        if (it == times_.end())
            return false;
        const double seconds = 1.0 / benchmark::GetTimeUnitMultiplier(it->second.unit);
        real += it->second.real * seconds;
        cpu += it->second.cpu * seconds;
        return true;
    }
};

}

bool pairs(std::vector<Pair> more)
{
    registered().insert(registered().end(), more.begin(), more.end());
    return true;
}

const std::vector<Pair>& allPairs() { return registered(); }

// The windows drawn nowhere stand alone, where the program holds them in its main window: the
// stand-in platform says on the console, each time, that it cannot raise or size them. That
// writing is no work of the program's and is left out of what is timed.
namespace {
QtMessageHandler consoleHandler = nullptr;
void withoutPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        consoleHandler(type, context, message);
}
}

int main(int argc, char** argv)
{
    // The window benchmarks need the widgets, drawn nowhere.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application app(argc, argv);
    consoleHandler = qInstallMessageHandler(withoutPlatformNotes);
    // One run on a shared machine may wait for any other work: unless told otherwise, each
    // benchmark runs three times and the pairs compare the medians.
    std::vector<char*> args(argv, argv + argc);
    char repeated[] = "--benchmark_repetitions=3";
    if (std::none_of(args.begin(), args.end(), [](const char* a) { return std::string_view(a).starts_with("--benchmark_repetitions"); }))
        args.insert(args.begin() + 1, repeated);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    // Outside the program benchmarks' own watches nothing may show a message either.
    Watch outside;
    // One table throughout, coloured on a terminal only.
    RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color : benchmark::ConsoleReporter::OO_None);
    int code = 0;
    try {
        benchmark::RunSpecifiedBenchmarks(&reporter);
        code = reporter.failed ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        code = 1;
    }
    for (const std::string& u : outside.unexpected) {
        std::fprintf(stderr, "outside a benchmark the program showed %s\n", u.c_str());
        code = 1;
    }
    Shop::remove();
    return code;
}
