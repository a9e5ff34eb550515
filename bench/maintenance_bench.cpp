// Backup, restore and compaction of the large shop beside the engine's own page copy and export
// of the same file: the program checks what it wrote on top, and must stay near them however
// large the shop grows.
#include "pairs.h"
#include "shop.h"
#include "sides.h"
#include "admin/CompactDatabase.h"
#include "admin/DatabaseFile.h"
#include "data/Schema.h"
#include "platform/db/Connection.h"
#include "platform/db/FileMaintenance.h"
#include "platform/db/Sql.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <malloc.h>
#include <memory>
#include <sqlcipher/sqlite3.h>

namespace {

// A file of the run's own in the temporary folder.
QString scratch(const char* name)
{
    return QDir::temp().filePath(QStringLiteral("torvane-bench-%1-%2").arg(QCoreApplication::applicationPid()).arg(QString::fromUtf8(name)));
}

// The files a benchmark writes, removed with their companions when it ends, also on a failure.
struct Written {
    QStringList files;
    ~Written()
    {
        for (const QString& f : files)
            FileMaintenance::removeWithCompanions(f);
    }
};

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Keyed = std::unique_ptr<sqlite3, Closer>;

// A connection of the bare side to `file`, keyed as the program keys its files.
Keyed keyed(const QString& file)
{
    return Keyed(Connection::openKeyed(file, Schema::DatabasePassword, 3000, Connection::Access::Create));
}

void bareExec(sqlite3* db, const std::string& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string what = "\"" + sql + "\": " + (message ? message : "");
        sqlite3_free(message);
        throw Failure(what);
    }
}

// A figure of /proc/self/status ("VmRSS", "VmHWM") in bytes.
int64_t memoryFigure(const QByteArray& name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(name + ':'))
                return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    throw Failure("no " + name.toStdString() + " in /proc/self/status");
}

// Shows the most memory (resident) the process held while `work` ran, and how much more that
// was than it held before, beside the shop file's size. The kernel's mark of the most is set
// back to what the process holds as the work begins.
template <class Work> void measurePeak(benchmark::State& state, Work work)
{
    state.PauseTiming();
    const double file = double(QFileInfo(Shop::path()).size());
    // Memory freed by the work before, which the allocator keeps, would hide what this work takes.
    malloc_trim(0);
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    expect(reset.open(QIODevice::WriteOnly) && reset.write("5") == 1 && reset.flush(), "the mark of the most memory is set back");
    const double before = double(memoryFigure("VmRSS"));
    state.ResumeTiming();
    work();
    state.PauseTiming();
    const double peak = double(memoryFigure("VmHWM"));
    state.ResumeTiming();
    state.counters["file_MiB"] = file / (1 << 20);
    state.counters["peak_MiB"] = peak / (1 << 20);
    state.counters["rise/file"] = (peak - before) / file;
}

// The sales lines a file holds, read on a connection of its own.
int64_t salesLines(const QString& file) { return int64_t(bareValue(keyed(file).get(), "select count(*) from xsfx")); }

// Throws unless `file` holds every sales line the shop held as the benchmark began (the counter's
// benchmarks, run before in the same run, add to the generated ones).
void expectAllSales(const QString& file, int64_t held, const std::string& what)
{
    expect(salesLines(file) == held, what + " holds every sales line");
}

// The engine's copy of every page of the shop into a new file.
void bareCopy(const QString& target)
{
    Keyed from = keyed(Shop::path());
    Keyed to = keyed(target);
    sqlite3_backup* backup = sqlite3_backup_init(to.get(), "main", from.get(), "main");
    expect(backup, std::string("backup init: ") + sqlite3_errmsg(to.get()));
    const int stepped = sqlite3_backup_step(backup, -1);
    expect(sqlite3_backup_finish(backup) == SQLITE_OK && stepped == SQLITE_DONE, std::string("backup: ") + sqlite3_errmsg(to.get()));
    expect(bareValue(to.get(), "PRAGMA page_count") == bareValue(from.get(), "PRAGMA page_count"), "the copy has every page");
}

void BM_Backup_BareCopy(benchmark::State& state)
{
    Shop::withSales();
    const int64_t held = salesLines(Shop::path());
    const QString target = scratch("copy.db");
    Written written{{target}};
    for (auto _ : state) {
        FileMaintenance::removeWithCompanions(target);
        bareCopy(target);
    }
    expectAllSales(target, held, "the engine's copy");
}

void BM_Backup_Program(benchmark::State& state)
{
    Shop::withSales();
    const int64_t held = salesLines(Shop::path());
    const QString target = scratch("备份.bak");
    Written written{{target}};
    for (auto _ : state)
        FileMaintenance::snapshot(Shop::path(), Schema::DatabasePassword, target);
    expectAllSales(target, held, "the backup");
}

// The backup put back in place of the shop's content: it was taken of the same shop, so the
// shop stays as it is for the benchmarks after.
void BM_Restore_Program(benchmark::State& state)
{
    Shop::withSales();
    const int64_t held = salesLines(Shop::path());
    const QString backup = scratch("恢复.bak");
    Written written{{backup}};
    FileMaintenance::snapshot(Shop::path(), Schema::DatabasePassword, backup);
    Shop::Alone alone;
    for (auto _ : state)
        measurePeak(state, [&] { DatabaseFile::replaceContent(Shop::path(), backup); });
    expectAllSales(Shop::path(), held, "the restored shop");
}

// The engine's export of the shop, packed, into a new file, in one transaction without a sync:
// the program exports into memory, and then copies the result back over the shop.
void BM_Compaction_BareExport(benchmark::State& state)
{
    Shop::withSales();
    const int64_t held = salesLines(Shop::path());
    const QString target = scratch("export.db");
    Written written{{target}};
    Shop::Alone alone;
    Keyed from = keyed(Shop::path());
    const std::string attach = ("ATTACH DATABASE " + Sql::quote(target) + " AS compacted KEY " + Sql::quote(Schema::DatabasePassword)).toStdString();
    for (auto _ : state) {
        FileMaintenance::removeWithCompanions(target);
        bareExec(from.get(), attach);
        bareExec(from.get(), "PRAGMA compacted.synchronous = OFF; BEGIN; SELECT sqlcipher_export('compacted'); COMMIT");
        bareExec(from.get(), "DETACH DATABASE compacted");
    }
    expectAllSales(target, held, "the engine's export");
}

void BM_Compaction_Program(benchmark::State& state)
{
    Shop::withSales();
    const int64_t held = salesLines(Shop::path());
    Shop::Alone alone;
    for (auto _ : state)
        measurePeak(state, [] { CompactDatabase(Shop::path()); });
    expectAllSales(Shop::path(), held, "the compacted shop");
}

// The processor time of the whole process: a restore and a compaction check the copy on a
// thread of their own while it is written.
CHECKED(BM_Backup_BareCopy)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();
CHECKED(BM_Backup_Program)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();
CHECKED(BM_Restore_Program)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();
CHECKED(BM_Compaction_BareExport)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();
CHECKED(BM_Compaction_Program)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();

const bool paired = pairs({
    {"BM_Backup_Program", {"BM_Backup_BareCopy"}, Goal::Maintenance},
    {"BM_Restore_Program", {"BM_Backup_BareCopy"}, Goal::Maintenance},
    {"BM_Compaction_Program", {"BM_Compaction_BareExport"}, Goal::Maintenance},
});

}
