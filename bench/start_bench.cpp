// The look a start takes at a log left beside the large shop's file by a program that was
// killed, before anything opens the file, beside the engine's own open of the file.
#include "pairs.h"
#include "shop.h"
#include "sides.h"
#include "data/Schema.h"
#include "platform/db/Connection.h"
#include "platform/db/StrayLog.h"
#include <QFileInfo>
#include <signal.h>
#include <sqlcipher/sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A counter that stores a sale and is killed, its log left beside the file: `folded`, killed
// after its fold (all a kill leaves but in the moment between a commit and its fold), or before.
void killedCounter(bool folded)
{
    static int sold = 0;
    const QString number = QStringLiteral("XS20991231%1").arg(++sold, 4, 10, QLatin1Char('0'));
    const pid_t pid = fork();
    if (pid == 0) {
        sqlite3* db = Connection::openKeyed(Shop::path(), Schema::DatabasePassword, 3000);
        Connection::run(db, QStringLiteral("PRAGMA wal_autocheckpoint = 0; "
                                           "insert into xsglz (dh, kdrq, shbj) values ('%1', '2099-12-31', '已审核')").arg(number));
        if (folded)
            Connection::run(db, QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    expect(QFileInfo(Shop::path() + QStringLiteral("-wal")).size() > 32, "the killed counter left its log");
}

void lookAtTheLog(benchmark::State& state, bool folded)
{
    Shop::withSales();
    // The next open of the benchmarks' connections folds the log in and removes it.
    Shop::Alone alone;
    killedCounter(folded);
    for (auto _ : state)
        expect(StrayLog::setAside(Shop::path(), Schema::DatabasePassword, QStringLiteral("20991231-000000")).isEmpty(),
               "the counter's own log stays");
}

void BM_Start_KilledAfterTheFold(benchmark::State& state) { lookAtTheLog(state, true); }
void BM_Start_KilledBeforeTheFold(benchmark::State& state) { lookAtTheLog(state, false); }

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
CHECKED(BM_Start_KilledAfterTheFold)->Unit(benchmark::kMillisecond);
CHECKED(BM_Start_KilledBeforeTheFold)->Unit(benchmark::kMillisecond)->Iterations(1);

const bool paired = pairs({
    {"BM_Start_KilledAfterTheFold", {"BM_Start_BareOpen"}, Goal::None},
    {"BM_Start_KilledBeforeTheFold", {"BM_Start_BareOpen"}, Goal::None},
});

}
