// Checkout with posting on the large shop with its year of sales: a ticket of five lines
// stored and posted (header, ledger rows, stock, debt, member, line marks in one
// transaction), beside the bare SQLite statements the same posting must run.
#include "pairs.h"
#include "shop.h"
#include "sides.h"
#include "data/DataModule.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/types/Clock.h"
#include "sales/Posting.h"
#include <sqlcipher/sqlite3.h>

namespace {

constexpr int Lines = 5;
// Each line: one item at 3.50, cost 1.50, 3.5 points. Due 17.5, paid 10: a debt of 7.5.
constexpr double Due = 17.5, Paid = 10;

QString number(const char* prefix, int64_t n) { return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n, 12, 10, QChar('0')); }

// The rows the shop holds in total: stock, and the member's spending.
struct Before {
    double stock, spent;
};
Before before(const char* card)
{
    sqlite3* db = Shop::goods().handle();
    return {bareValue(db, "select sum(kcsl) from sp"), bareValue(db, std::string("select zxf from kh where bm='") + card + "'")};
}

// Every ticket of the run, numbered from..to, stored once as checked out, its lines posted into
// the ledger and out of the stock, its debt booked, the member credited, no line left unstored.
void expectPosted(const char* prefix, int64_t from, int64_t to, const char* card, const Before& was)
{
    if (to < from)
        return;
    sqlite3* db = Shop::goods().handle();
    const int64_t n = to - from + 1;
    const std::string range = " where dh between '" + number(prefix, from).toStdString() + "' and '" + number(prefix, to).toStdString() + "'";
    expect(bareValue(db, "select count(*) from xsglz" + range + " and shbj='已审核'") == n, "each ticket is stored once");
    expect(bareValue(db, "select count(*) from xsfx" + range) == n * Lines, "each line is in the ledger");
    expect(bareValue(db, "select count(*) from ysfx" + range) == n, "each debt is booked");
    expect(bareValue(db, "select count(*) from xsglc" + range + " and bj<>'yz'") == 0, "no line is left unstored");
    const Before now = before(card);
    expect(was.stock - now.stock == n * Lines, "the stock gave each line");
    expect(std::abs(now.spent - was.spent - n * Due) < 0.005, "the member is credited");
}

void addMember(const char* card, const char* name)
{
    Shop::goods().Execute(QStringLiteral("insert into kh (bm,mc,dj,zk,zjf,zxf,ztbj) values ('%1','%2','金卡',1,0,0,'可用')")
                              .arg(QLatin1String(card), QString::fromUtf8(name)));
}

// The n-th ticket's lines, as the entry screen leaves them: in xsglc marked "dz", added by
// this counter (their ids), written on the connection that then posts them, as the screen
// writes them (another connection's writes would make it read its cached pages again).
QList<qint64> ringUp(Connection& on, const QString& ticket, int64_t n)
{
    QList<qint64> added;
    Transaction t(on);
    for (int line = 0; line < Lines; ++line) {
        const int goods = Shop::spread(n * Lines + line);
        on.Execute(QStringLiteral("insert into xsglc (dh,bj,txm,ppgg,dw,zkbj,sl,yjg,zk,jg,je,jfjs,bcjf,cbjg,cbje,maoli) "
                                             "values (%1,'dz',%2,%3,'个','打折',1,3.5,1,3.5,3.5,1,3.5,1.5,1.5,2)")
                                  .arg(Sql::quote(ticket), Sql::quote(Shop::code(goods)), Sql::quote(Shop::name(goods))));
        added << sqlite3_last_insert_rowid(on.handle());
    }
    t.commit();
    return added;
}

void BM_CheckoutPosting_Screen(benchmark::State& state)
{
    Shop::withSales();
    Shop::module();
    static const bool member = (addMember("8001", "王五"), true);
    (void)member;
    static int64_t tickets = 0;   // numbers never repeat over the calls of a run
    Watch watch;
    DM1->AQxsz1->Close();
    DM1->AQxsz1->SQL.setText(QStringLiteral("SELECT * FROM xsglz where kdrq=%1 order by dh").arg(Sql::quote(Clock::todayText())));
    DM1->AQxsz1->Open();
    const Before was = before("8001");
    const int64_t first = tickets + 1;
    for (auto _ : state) {
        state.PauseTiming();
        watch.check();
        SaleTicket ticket{.number = number("XS", ++tickets), .resumed = false, .salesDate = Clock::todayText(),
                          .salesperson = QStringLiteral("李四"), .card = QStringLiteral("8001"), .member = QStringLiteral("王五"),
                          .level = QStringLiteral("金卡"), .points = Currency::fromText(QStringLiteral("17.5")), .memberPoints = {},
                          .addressPhone = {}, .remark = {}, .totalQuantity = Currency::fromInt(Lines),
                          .totalAmount = Currency::fromText(QStringLiteral("17.5"))};
        ticket.edits.added = ringUp(*DM1->ADOC1, ticket.number, tickets);
        DM1->AQxsc1->Close();
        DM1->AQxsc1->SQL.setText(QStringLiteral("SELECT * FROM xsglc where dh=%1 and bj='dz'").arg(Sql::quote(ticket.number)));
        DM1->AQxsc1->Open();
        state.ResumeTiming();
        Posting::checkOut(ticket, Currency::fromDouble(Paid));
    }
    watch.check();
    expectPosted("XS", first, tickets, "8001", was);
}

void BM_CheckoutPosting_Bare(benchmark::State& state)
{
    // The shop's own connection: its commit folds the log back into the file, as the program's must.
    sqlite3* db = Shop::withSales().handle();
    static const bool member = (addMember("8002", "赵六"), true);
    (void)member;
    static int64_t tickets = 0;
    const QByteArray today = Clock::todayText().toUtf8(), card = "8002", name = QStringLiteral("赵六").toUtf8(),
                     salesperson = QStringLiteral("李四").toUtf8(), cashier = QStringLiteral("系统管理员").toUtf8();
    Bare begin(db, "begin immediate");
    Bare commit(db, "commit");
    Bare header(db, "insert into xsglz (shbj,dh,kdrq,zhidan,rq,jsr,hybm,hymc,bcjf,bz,hjsl,hjje) "
                    "values ('已审核',?1,?2,?3,?2,?4,?5,?6,?7,'',?8,?9)");
    // The ticket's lines as this counter rang them up: the posting carries what they hold.
    Bare lines(db, "select txm,ppgg,dw,sl,jg,je,cbjg,cbje,maoli from xsglc where dh=?1 and bj='dz' order by id");
    Bare ledger(db, "insert into xsfx (dh,rq,txm,ppgg,dw,sl,jg,je,cbjg,cbje,maoli,hybm,hymc,jsr,bz) "
                    "values (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,'')");
    Bare stock(db, "update sp set kcsl=kcsl-?1,kcje=round((kcsl-?1)*kcjg,2) "
                   "where rowid=(select rowid from sp where txm=?2 and ppgg=?3 and dw=?4 limit 1)");
    Bare debt(db, "insert into ysfx (dh,rq,hybm,hymc,qk,jsr,bz,kdrq) values (?1,?2,?3,?4,?5,?6,?1,?2)");
    Bare credit(db, "update kh set zjf=zjf+?1,zxf=zxf+?2 where rowid=(select rowid from kh where bm=?3 and mc=?4 limit 1)");
    Bare marks(db, "update xsglc set bj='yz' where dh=?1 and bj='dz'");
    // A failure part-way leaves no transaction open for the benchmarks after this one.
    struct EndOpenTransaction {
        sqlite3* db;
        ~EndOpenTransaction()
        {
            if (!sqlite3_get_autocommit(db))
                sqlite3_exec(db, "rollback", nullptr, nullptr, nullptr);
        }
    } end{db};
    const Before was = before("8002");
    const int64_t first = tickets + 1;
    for (auto _ : state) {
        state.PauseTiming();
        const QByteArray ticket = number("XB", ++tickets).toUtf8();
        ringUp(Shop::goods(), QString::fromUtf8(ticket), tickets);
        state.ResumeTiming();
        begin.run();
        header.bindAll(ticket, today, cashier, salesperson, card, name, Due, double(Lines), Due);
        header.run();
        lines.bind(1, ticket);
        int posted = 0;
        double amount = 0;   // the lines must add up to what the screen showed due
        for (; lines.row(); ++posted) {
            const QByteArray code = lines.text(0), goodsName = lines.text(1), unit = lines.text(2);
            const double sold = lines.number(3);
            amount += lines.number(5);
            ledger.bindAll(ticket, today, code, goodsName, unit, sold, lines.number(4), lines.number(5), lines.number(6),
                           lines.number(7), lines.number(8), card, name, salesperson);
            ledger.run();
            stock.bindAll(sold, code, goodsName, unit);
            stock.run();
            expect(stock.changes() == 1, "the goods of a line are in stock");
        }
        lines.reset();
        expect(posted == Lines && std::abs(amount - Due) < 0.005, "the ticket's lines are posted at what they add up to");
        debt.bindAll(ticket, today, card, name, Due - Paid, salesperson);
        debt.run();
        credit.bindAll(Due, Due, card, name);
        credit.run();
        marks.bindAll(ticket);
        marks.run();
        expect(marks.changes() == Lines, "the ticket's lines are marked stored");
        commit.run();
    }
    expectPosted("XB", first, tickets, "8002", was);
}

CHECKED(BM_CheckoutPosting_Bare)->Unit(benchmark::kMicrosecond);
CHECKED(BM_CheckoutPosting_Screen)->Unit(benchmark::kMicrosecond);

const bool paired = pairs({{"BM_CheckoutPosting_Screen", {"BM_CheckoutPosting_Bare"}, Goal::Counter}});

}
