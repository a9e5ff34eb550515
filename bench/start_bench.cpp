// The look a start takes at a log left beside the large shop's file, before anything opens the
// file, beside the engine's own open of the file: no log; the file's own log, left by a counter
// killed after its fold (all a kill leaves but in the moment between a commit and its fold) or
// before it; and an older copy of the file's log, put back after the file went on.
#include "pairs.h"
#include "shop.h"
#include "sides.h"
#include "data/Schema.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/StrayLog.h"
#include <QFile>
#include <QFileInfo>
#include <signal.h>
#include <sqlcipher/sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString Now = QStringLiteral("20991231-000000");

QString log() { return Shop::path() + QStringLiteral("-wal"); }

// A sale's header, numbered anew at each call.
QString sale()
{
    static int sold = 0;
    return QStringLiteral("insert into xsglz (dh, kdrq, shbj) values ('XS20991231%1', '2099-12-31', '已审核')")
        .arg(++sold, 4, 10, QLatin1Char('0'));
}

// A counter that opens the shop as the program does, stores a sale and is killed, its log left
// beside the file: `folded`, killed after its fold, or before it (another program's read held
// the fold back).
void killedCounter(bool folded)
{
    const QString sql = sale();
    const pid_t pid = fork();
    if (pid == 0) {
        Connection counter;
        counter.ConnectionString = Connection::makeConnectionString(Shop::path(), Schema::DatabasePassword);
        counter.Open();
        if (!folded) {
            sqlite3* reader = Connection::openKeyed(Shop::path(), Schema::DatabasePassword, 3000);
            sqlite3_stmt* read = nullptr;
            if (sqlite3_prepare_v2(reader, "select * from sqlite_master", -1, &read, nullptr) != SQLITE_OK || sqlite3_step(read) != SQLITE_ROW)
                _exit(2);
        }
        counter.Execute(sql);
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    expect(WIFSIGNALED(status) && QFileInfo(log()).size() > 32, "the killed counter left its log");
}

QByteArray bytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString& file, const QByteArray& content)
{
    QFile f(file);
    expect(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size(), "the log is put back");
}

void lookAtTheOwnLog(benchmark::State& state, bool folded)
{
    Shop::withSales();
    // The next open of the benchmarks' connections folds the log in and removes it.
    Shop::Alone alone;
    killedCounter(folded);
    for (auto _ : state)
        expect(StrayLog::setAside(Shop::path(), Schema::DatabasePassword, Now).isEmpty(), "the counter's own log stays");
}

void BM_Start_NoLog(benchmark::State& state)
{
    Shop::withSales();
    Shop::Alone alone;
    expect(!QFileInfo::exists(log()), "no log is beside the file");
    for (auto _ : state)
        expect(StrayLog::setAside(Shop::path(), Schema::DatabasePassword, Now).isEmpty(), "nothing is set aside");
}

void BM_Start_KilledAfterTheFold(benchmark::State& state) { lookAtTheOwnLog(state, true); }
void BM_Start_KilledBeforeTheFold(benchmark::State& state) { lookAtTheOwnLog(state, false); }

// The log of a counter killed before its fold, copied; the file took it in at the next open
// and went on with a sale folded in; the copy put back.
void BM_Start_AnOlderCopysLog(benchmark::State& state)
{
    Shop::withSales();
    QByteArray older;
    {
        Shop::Alone alone;
        killedCounter(false);
        older = bytes(log());
    }
    Shop::withSales().Execute(sale());
    Shop::Alone alone;
    for (auto _ : state) {
        state.PauseTiming();
        put(log(), older);
        state.ResumeTiming();
        const QString aside = StrayLog::setAside(Shop::path(), Schema::DatabasePassword, Now);
        state.PauseTiming();
        expect(!aside.isEmpty() && QFile::remove(aside), "the older copy is set aside");
        state.ResumeTiming();
    }
}

// What every start does: the engine opens the file and reads its schema.
void BM_Start_BareOpen(benchmark::State& state)
{
    Shop::withSales();
    Shop::Alone alone;
    for (auto _ : state) {
        sqlite3* db = Connection::openKeyed(Shop::path(), Schema::DatabasePassword, 3000);
        const double tables = bareValue(db, "select count(*) from sqlite_master");
        sqlite3_close_v2(db);
        expect(tables > 0, "the shop's schema is read");
    }
}

CHECKED(BM_Start_BareOpen)->Unit(benchmark::kMillisecond);
CHECKED(BM_Start_NoLog)->Unit(benchmark::kMillisecond);
CHECKED(BM_Start_KilledAfterTheFold)->Unit(benchmark::kMillisecond);
CHECKED(BM_Start_KilledBeforeTheFold)->Unit(benchmark::kMillisecond);
CHECKED(BM_Start_AnOlderCopysLog)->Unit(benchmark::kMillisecond);

const bool paired = pairs({
    {"BM_Start_NoLog", {"BM_Start_BareOpen"}, Goal::None},
    {"BM_Start_KilledAfterTheFold", {"BM_Start_BareOpen"}, Goal::None},
    {"BM_Start_KilledBeforeTheFold", {"BM_Start_BareOpen"}, Goal::None},
    {"BM_Start_AnOlderCopysLog", {"BM_Start_BareOpen"}, Goal::None},
});

}
