// Checkout with posting on a large shop: a ticket of five lines stored and posted (header,
// ledger rows, stock, member, line marks in one transaction), beside the bare SQLite
// statements the same posting needs at least.
#include "shop_fixture.h"
#include "platform/types/Clock.h"
#include "sales/Posting.h"
#include <benchmark/benchmark.h>

namespace {

constexpr int Lines = 5;

QString codeOf(int64_t i) { return QStringLiteral("69%1").arg((i * 7919) % 200000, 11, 10, QChar('0')); }
QString nameOf(int64_t i) { return QStringLiteral("商品%1号").arg((i * 7919) % 200000); }

// The ticket's lines as the entry screen leaves them, added by this counter and shown in
// DM1->AQxsc1.
void ringUp(SaleTicket& ticket, int64_t& scanned)
{
    const QString number = ticket.number;
    Transaction t(*DM1->ADOC1);
    for (int n = 0; n < Lines; ++n, ++scanned) {
        DM1->ADOC1->Execute(QStringLiteral("insert into xsglc (dh,bj,txm,ppgg,dw,zkbj,sl,yjg,zk,jg,je,jfjs,bcjf,cbjg,cbje,maoli) "
                                           "values (%1,'dz',%2,%3,'个','打折',1,3.5,1,3.5,3.5,1,3.5,1.5,1.5,2)")
                                .arg(Sql::quote(number), Sql::quote(codeOf(scanned)), Sql::quote(nameOf(scanned))));
        ticket.edits.added << DM1->ADOC1->Execute(QStringLiteral("select last_insert_rowid()"))->Fields(0).AsString().toLongLong();
    }
    t.commit();
    DM1->AQxsc1->Close();
    DM1->AQxsc1->SQL.setText(QStringLiteral("SELECT * FROM xsglc where dh=%1 and bj='dz'").arg(Sql::quote(number)));
    DM1->AQxsc1->Open();
}

void BM_CheckoutPosting_Screen(benchmark::State& state)
{
    largeShopModule();
    DM1->ADOC1->Execute(QStringLiteral("insert into kh (bm,mc,dj,zk,zjf,zxf,ztbj) values ('8001','王五','金卡',1,0,0,'可用')"));
    DM1->AQxsz1->Close();
    DM1->AQxsz1->SQL.setText(QStringLiteral("SELECT * FROM xsglz where kdrq=%1 order by dh").arg(Sql::quote(Clock::todayText())));
    DM1->AQxsz1->Open();
    // Numbers go on across the runs the library makes: the file keeps one ticket per number.
    static int64_t tickets = 0, scanned = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SaleTicket ticket{.number = QStringLiteral("XS%1").arg(++tickets, 12, 10, QChar('0')), .salesDate = Clock::todayText(),
                          .salesperson = QStringLiteral("李四"), .card = QStringLiteral("8001"), .member = QStringLiteral("王五"),
                          .level = QStringLiteral("金卡"), .points = QStringLiteral("17.5"), .memberPoints = QStringLiteral("0"),
                          .totalQuantity = QStringLiteral("5"), .totalAmount = QStringLiteral("17.5")};
        ringUp(ticket, scanned);
        state.ResumeTiming();
        Posting::checkOut(ticket, Currency::fromInt(17) + Currency::fromRaw(5000), Currency::fromInt(10));
    }
}

void BM_CheckoutPosting_Bare(benchmark::State& state)
{
    sqlite3* db = largeShop().handle();
    sqlite3_exec(db, "insert into kh (bm,mc,dj,zk,zjf,zxf,ztbj) values ('8002','赵六','金卡',1,0,0,'可用')", nullptr, nullptr, nullptr);
    sqlite3_stmt *header = nullptr, *ledger = nullptr, *find = nullptr, *move = nullptr, *debt = nullptr, *member = nullptr;
    sqlite3_prepare_v2(db, "insert into xsglz (shbj,dh,kdrq,zhidan,rq,jsr,hybm,hymc,bcjf,bz,hjsl,hjje) "
                           "values ('已审核',?,'2026-12-12','收银员','2026-12-12','李四','8002','赵六',17.5,'',5,17.5)", -1, &header, nullptr);
    sqlite3_prepare_v2(db, "insert into xsfx (dh,rq,txm,ppgg,dw,sl,jg,je,cbjg,cbje,maoli,hybm,hymc,jsr,bz) "
                           "values (?,'2026-12-12',?,?,'个',1,3.5,3.5,1.5,1.5,2,'8002','赵六','李四','')", -1, &ledger, nullptr);
    sqlite3_prepare_v2(db, "select rowid,* from sp where txm=? and ppgg=? and dw='个'", -1, &find, nullptr);
    sqlite3_prepare_v2(db, "update sp set kcsl=kcsl-1, kcje=round((kcsl-1)*kcjg,2) where rowid=?", -1, &move, nullptr);
    sqlite3_prepare_v2(db, "insert into ysfx (dh,rq,hybm,hymc,qk,jsr,bz,kdrq) values (?,'2026-12-12','8002','赵六',7.5,'李四',?,'2026-12-12')", -1, &debt, nullptr);
    sqlite3_prepare_v2(db, "update kh set zjf=zjf+17.5, zxf=zxf+17.5 where bm='8002' and mc='赵六'", -1, &member, nullptr);
    // Numbers go on across the runs the library makes: the file keeps one ticket per number.
    static int64_t tickets = 0, scanned = 0;
    for (auto _ : state) {
        const QByteArray number = QStringLiteral("XB%1").arg(++tickets, 12, 10, QChar('0')).toUtf8();
        sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
        sqlite3_bind_text(header, 1, number.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(header);
        sqlite3_reset(header);
        for (int n = 0; n < Lines; ++n, ++scanned) {
            const QByteArray code = codeOf(scanned).toUtf8(), name = nameOf(scanned).toUtf8();
            sqlite3_bind_text(ledger, 1, number.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(ledger, 2, code.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(ledger, 3, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(ledger);
            sqlite3_reset(ledger);
            sqlite3_bind_text(find, 1, code.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(find, 2, name.constData(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(find) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(find); ++c)
                    benchmark::DoNotOptimize(sqlite3_column_text(find, c));
                sqlite3_bind_int64(move, 1, sqlite3_column_int64(find, 0));
                sqlite3_step(move);
                sqlite3_reset(move);
            }
            sqlite3_reset(find);
        }
        sqlite3_bind_text(debt, 1, number.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(debt, 2, number.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(debt);
        sqlite3_reset(debt);
        sqlite3_step(member);
        sqlite3_reset(member);
        sqlite3_exec(db, "update xsglc set bj='yz' where bj='dz'", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    }
    for (sqlite3_stmt* st : {header, ledger, find, move, debt, member})
        sqlite3_finalize(st);
}

BENCHMARK(BM_CheckoutPosting_Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckoutPosting_Screen)->Unit(benchmark::kMicrosecond);

}
