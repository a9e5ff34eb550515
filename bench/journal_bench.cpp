// What the write-ahead log with full sync buys against the rollback journal the shop file used
// before, and what folding the log back into the file after each commit (so the file alone
// holds every sale) costs against the log left to itself: the bare statements of a checkout's
// posting and of a scanned line on three small shop files, alike but for how they journal, in
// the same run. And a checkout committing while another program reads the whole ledger.
#include "pairs.h"
#include "shop.h"
#include "sides.h"
#include "data/DataModule.h"
#include "data/Schema.h"
#include "platform/db/Connection.h"
#include "platform/db/LogFold.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/types/Clock.h"
#include "sales/Posting.h"
#include <QDir>
#include <QFile>
#include <atomic>
#include <map>
#include <sqlcipher/sqlite3.h>
#include <thread>

namespace {

constexpr int Goods = 20000;
constexpr int Lines = 5;

// A small shop file in the given journal mode, its log folded back after each commit or not,
// removed with the object.
class SmallShop {
public:
    SmallShop(const char* mode, bool folded)
    {
        file_ = QDir::temp().filePath(QStringLiteral("torvane-bench-%1-%2%3.db").arg(getpid()).arg(QLatin1String(mode), folded ? QStringLiteral("-folded") : QString()));
        removeFiles();
        Schema::createDatabaseFile(file_);
        db = Connection::openKeyed(file_, Schema::DatabasePassword, 10000);
        expect(sqlite3_exec(db, (std::string("PRAGMA journal_mode=") + mode + "; PRAGMA synchronous=FULL").c_str(), nullptr,
                            nullptr, nullptr) == SQLITE_OK,
               "the journal mode is set");
        if (folded)
            fold_.attach(db);
        Bare goods(db, "insert into sp (txm,ppgg,dw,xj,kcsl,kcjg,kcje,jfjs,ztbj,lb) values (?1,?2,'个',3.5,100,1.5,150,1,'打折','类别')");
        sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
        for (int i = 0; i < Goods; ++i) {
            goods.bindAll(Shop::code(i).toUtf8(), Shop::name(i).toUtf8());
            goods.run();
        }
        sqlite3_exec(db, "commit; insert into kh (bm,mc,zjf,zxf) values ('8001','王五',0,0)", nullptr, nullptr, nullptr);
    }
    ~SmallShop()
    {
        fold_.attach(nullptr);
        sqlite3_close_v2(db);
        removeFiles();
    }
    sqlite3* db = nullptr;

private:
    void removeFiles()
    {
        for (const char* companion : {"", "-journal", "-wal", "-shm"})
            QFile::remove(file_ + QLatin1String(companion));
    }
    QString file_;
    LogFold fold_;
};

// "DELETE" the rollback journal, "WAL" the log left to itself (each synced at every commit),
// "FOLD" the log folded back after each commit, as the program keeps its file (the fold syncs
// the log in place of the commit).
SmallShop& shop(const char* mode)
{
    static SmallShop wal("WAL", false), rollback("DELETE", false), folded("WAL", true);
    const QByteArrayView m(mode);
    return m == "FOLD" ? folded : m == "WAL" ? wal : rollback;
}

// The bare statements of a five-line checkout: one transaction, one commit.
void checkout(benchmark::State& state, const char* mode)
{
    sqlite3* db = shop(mode).db;
    Bare begin(db, "begin immediate"), commit(db, "commit");
    Bare header(db, "insert into xsglz (shbj,dh,kdrq,rq,hybm,hymc,hjsl,hjje) values ('已审核',?1,'2026-12-12','2026-12-12','8001','王五',5,17.5)");
    Bare ledger(db, "insert into xsfx (dh,rq,txm,ppgg,dw,sl,jg,je,cbjg,cbje,maoli) values (?1,'2026-12-12',?2,?3,'个',1,3.5,3.5,1.5,1.5,2)");
    Bare stock(db, "update sp set kcsl=kcsl-1,kcje=round((kcsl-1)*kcjg,2) where txm=?1 and ppgg=?2 and dw='个'");
    Bare credit(db, "update kh set zjf=zjf+17.5,zxf=zxf+17.5 where bm='8001' and mc='王五'");
    static std::map<std::string, int64_t> numbered;   // numbers never repeat over the calls of a run
    int64_t& n = numbered[mode];
    for (auto _ : state) {
        const QByteArray dh = QStringLiteral("XS%1").arg(++n, 12, 10, QChar('0')).toUtf8();
        begin.run();
        header.bindAll(dh);
        header.run();
        for (int line = 0; line < Lines; ++line) {
            const int goods = Shop::spread(n * Lines + line) % Goods;
            ledger.bindAll(dh, Shop::code(goods).toUtf8(), Shop::name(goods).toUtf8());
            ledger.run();
            stock.bindAll(Shop::code(goods).toUtf8(), Shop::name(goods).toUtf8());
            stock.run();
            expect(stock.changes() == 1, "the goods of a line are in stock");
        }
        credit.run();
        commit.run();
    }
}

// The bare statements of one scanned line: the lookup, the line stored on its own.
void scan(benchmark::State& state, const char* mode)
{
    sqlite3* db = shop(mode).db;
    Bare find(db, "select ppgg,dw,ztbj,xj,kcjg,jfjs from sp where txm=?1");
    Bare add(db, "insert into xsglc (dh,bj,txm,ppgg,dw,sl,jg,je) values ('XS202612120001','dz',?1,?2,'个',1,3.5,3.5)");
    int64_t n = 0;
    for (auto _ : state) {
        const QByteArray code = Shop::code(Shop::spread(n++) % Goods).toUtf8();
        find.bindAll(code);
        expect(find.row(), "the code finds its goods");
        const QByteArray name = find.text(0);
        find.reset();
        add.bindAll(code, name);
        add.run();
    }
}

void BM_JournalRollback_Checkout(benchmark::State& s) { checkout(s, "DELETE"); }
void BM_JournalWal_Checkout(benchmark::State& s) { checkout(s, "WAL"); }
void BM_JournalFold_Checkout(benchmark::State& s) { checkout(s, "FOLD"); }
void BM_JournalRollback_Scan(benchmark::State& s) { scan(s, "DELETE"); }
void BM_JournalWal_Scan(benchmark::State& s) { scan(s, "WAL"); }
void BM_JournalFold_Scan(benchmark::State& s) { scan(s, "FOLD"); }

// The program's checkout while another program sums the whole ledger again and again: readers
// never block the writer, so every checkout commits (a busy file would fail the benchmark).
void BM_CheckoutDuringStatistics_Screen(benchmark::State& state)
{
    Shop::withSales();
    Shop::module();
    Watch watch;
    sqlite3* reader = Connection::openKeyed(DM1->ADOC1->fileName(), Schema::DatabasePassword, 10000);
    std::atomic<bool> stop = false;
    std::atomic<int> passes = 0;
    std::thread statistics([&] {
        while (!stop) {
            sqlite3_exec(reader, "select sum(sl),sum(je),sum(cbje),sum(maoli) from xsfx", nullptr, nullptr, nullptr);
            ++passes;
        }
    });
    static int64_t tickets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SaleTicket ticket{.number = QStringLiteral("XT%1").arg(++tickets, 12, 10, QChar('0')), .resumed = false,
                          .salesDate = Clock::todayText(), .salesperson = QStringLiteral("李四"),
                          .card = QStringLiteral("0"), .member = QStringLiteral("无卡顾客"), .level = QStringLiteral("无卡顾客"),
                          .points = {}, .memberPoints = {}, .addressPhone = {},
                          .remark = {}, .totalQuantity = Currency::fromInt(1), .totalAmount = Currency::fromText(QStringLiteral("3.5")), .edits = {}};
        const int goods = Shop::spread(tickets);
        DM1->ADOC1->Execute(QStringLiteral("insert into xsglc (dh,bj,txm,ppgg,dw,zkbj,sl,yjg,zk,jg,je,jfjs,bcjf,cbjg,cbje,maoli) "
                                           "values (%1,'dz',%2,%3,'个','打折',1,3.5,1,3.5,3.5,1,0,1.5,1.5,2)")
                                .arg(Sql::quote(ticket.number), Sql::quote(Shop::code(goods)), Sql::quote(Shop::name(goods))));
        ticket.edits.added = {sqlite3_last_insert_rowid(DM1->ADOC1->handle())};
        DM1->AQxsc1->Close();
        DM1->AQxsc1->SQL.setText(QStringLiteral("SELECT * FROM xsglc where dh=%1 and bj='dz'").arg(Sql::quote(ticket.number)));
        DM1->AQxsc1->Open();
        state.ResumeTiming();
        Posting::checkOut(ticket, Currency::fromDouble(3.5));
    }
    stop = true;
    statistics.join();
    sqlite3_close_v2(reader);
    watch.check();
    expect(passes > 0, "the ledger was read meanwhile");
    state.counters["ledger passes"] = double(passes.load());
}

CHECKED(BM_JournalRollback_Checkout)->Unit(benchmark::kMicrosecond);
CHECKED(BM_JournalWal_Checkout)->Unit(benchmark::kMicrosecond);
CHECKED(BM_JournalFold_Checkout)->Unit(benchmark::kMicrosecond);
CHECKED(BM_JournalRollback_Scan)->Unit(benchmark::kMicrosecond);
CHECKED(BM_JournalWal_Scan)->Unit(benchmark::kMicrosecond);
CHECKED(BM_JournalFold_Scan)->Unit(benchmark::kMicrosecond);
CHECKED(BM_CheckoutDuringStatistics_Screen)->Unit(benchmark::kMicrosecond)->Iterations(200);

const bool paired = pairs({{"BM_JournalWal_Checkout", {"BM_JournalRollback_Checkout"}, Goal::None},
                           {"BM_JournalWal_Scan", {"BM_JournalRollback_Scan"}, Goal::None},
                           {"BM_JournalFold_Checkout", {"BM_JournalWal_Checkout"}, Goal::None},
                           {"BM_JournalFold_Checkout", {"BM_JournalRollback_Checkout"}, Goal::None},
                           {"BM_JournalFold_Scan", {"BM_JournalWal_Scan"}, Goal::None},
                           {"BM_JournalFold_Scan", {"BM_JournalRollback_Scan"}, Goal::None},
                           {"BM_CheckoutDuringStatistics_Screen", {"BM_CheckoutPosting_Screen"}, Goal::None}});

}
