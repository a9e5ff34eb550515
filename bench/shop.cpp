/*
 * Builds the benchmark shop in a temporary file named by the process id and sized by environment
 * variables. goods() creates the file with its goods and categories, and withSales() adds the
 * sales ledger once on top of it. module() opens the program's data module on the same file. On
 * the first use of the path, signal handlers are installed that unlink the file and its
 * companions; remove() does the same at a normal end. Alone closes both connections while it
 * lives, so the file can be replaced underneath them.
 */
#include "shop.h"
#include "sides.h"
#include "common/LoggedIn.h"
#include "data/DataModule.h"
#include "data/Schema.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/types/Clock.h"
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace Shop {

namespace {

// Unset, non-numeric, zero or negative values fall back to `given`. For example, "0" gives 200000
// for the goods count.
int setting(const char* name, int given)
{
    bool number = false;
    const int value = qEnvironmentVariableIntValue(name, &number);
    return number && value > 0 ? value : given;
}

}

const int Goods = setting("TORVANE_BENCH_GOODS", 200000);
const int SalesLines = setting("TORVANE_BENCH_SALES_LINES", 1000000);
const int SalesDays = setting("TORVANE_BENCH_SALES_DAYS", 365);

namespace {

// Suffixes of the engine's side files; the empty entry stands for the main file itself.
const char* const Companions[] = {"", "-journal", "-wal", "-shm"};

// The paths to remove, ready before any signal can come: a handler may only unlink.
char removable[std::size(Companions)][4096];

void unlinkAll()
{
    // Entries stay empty until file() fills them, so an early signal unlinks nothing.
    for (const char* path : removable)
        if (*path)
            ::unlink(path);
}

void removeAndRaise(int signal)
{
    unlinkAll();
    // Restoring the default action makes the raise end the process with the signal's normal
    // outcome instead of re-entering this handler.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

QString file()
{
    // The static initialiser runs once, on the first call, filling the paths and installing the
    // handlers exactly once.
    static const QString path = [] {
        const QString p = QDir::temp().filePath(QStringLiteral("torvane-bench-%1.db").arg(QCoreApplication::applicationPid()));
        for (size_t i = 0; i < std::size(Companions); ++i)
            std::strncpy(removable[i], (p + QLatin1String(Companions[i])).toLocal8Bit().constData(), sizeof removable[i] - 1);
        for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV})
            std::signal(s, removeAndRaise);
        return p;
    }();
    return path;
}

Connection* connection = nullptr;

void addSales(Connection& shop)
{
    Transaction t(shop);
    Bare line(shop.handle(), "insert into xsfx (rq,txm,ppgg,dw,sl,jg,je,cbje,maoli,hybm,hymc,jsr,bz,dh,cbjg) "
                             "values(?1,?2,?3,'个',?4,?5,?4*?5,?4*?6,?4*(?5-?6),?7,?8,?9,'',?10,?6)");
    Bare header(shop.handle(), "insert into xsglz (shbj,dh,rq,hybm,hymc,hjsl,hjje,bcjf,jsr,zhidan,kdrq,bz) "
                               "values('已审核',?1,?2,?3,?4,3,30,3,?5,'系统管理员',?2,'')");
    const QDate today = Clock::today();
    for (int i = 0; i < SalesLines; ++i) {
        // A day comes round once every SalesDays lines, and three of its lines share a ticket.
        // With 365 days, i = 0, 365 and 730 fall on today as ticket 0001, and i = 1095 opens
        // ticket 0002.
        const int day = i % SalesDays, ticket = i / (3 * SalesDays);   // the day's ticket counter
        const QDate date = today.addDays(-day);
        const QByteArray rq = Clock::dateText(date).toUtf8();
        const QByteArray dh = QStringLiteral("XS%1%2").arg(date.toString(QStringLiteral("yyyyMMdd"))).arg(ticket + 1, 4, 10, QChar('0')).toUtf8();
        const int goods = spread(i);
        // For i = 0 the card is "800000", the member the drill-down benchmark looks for.
        const QByteArray card = QStringLiteral("8%1").arg(i % 5000, 5, 10, QChar('0')).toUtf8();
        const QByteArray member = QStringLiteral("会员%1").arg(i % 5000).toUtf8();
        const QByteArray salesperson = QStringLiteral("员工%1").arg(i % 20).toUtf8();
        // Every tenth line has quantity -1 and the others 1 to 3. The statement derives the
        // amount, cost and margin from quantity, price and cost price.
        line.bindAll(rq, code(goods).toUtf8(), name(goods).toUtf8(), i % 10 == 0 ? -1.0 : 1.0 + i % 3, 2.5 + goods % 100,
                     1.5 + goods % 100, card, member, salesperson, dh);
        line.run();
        // Only the first line of each ticket writes a header. For i = 0..364 the group is 0; the
        // groups 1 and 2 that follow share those tickets.
        if ((i / SalesDays) % 3 == 0) {
            header.bindAll(dh, rq, card, member, salesperson);
            header.run();
        }
    }
    t.commit();
}

}

QString code(int i) { return QStringLiteral("69%1").arg(i, 11, 10, QChar('0')); }
QString name(int i) { return QStringLiteral("商品%1号").arg(i); }

Connection& goods()
{
    // Later calls reuse the open connection; the first call removes any leftover file and builds
    // the shop anew.
    if (connection)
        return *connection;
    QFile::remove(file());
    Schema::createDatabaseFile(file());
    connection = new Connection;
    connection->ConnectionString = Connection::makeConnectionString(file(), Schema::DatabasePassword);
    connection->Open();
    Transaction t(*connection);
    Query ins(connection);
    ins.SQL.setText(QStringLiteral("insert into sp (txm,ppgg,dw,jj,xj,kcsl,kcjg,kcje,slt,jet,jfjs,ms,bz,ztbj,lb) "
                                   "values(:txm,:ppgg,'个',:jj,:xj,10,:jj,:kcje,0,0,1,'','','打折',:lb)"));
    for (int i = 0; i < Goods; ++i) {
        ins.setParam(QStringLiteral("txm"), code(i));
        ins.setParam(QStringLiteral("ppgg"), name(i));
        ins.setParam(QStringLiteral("jj"), 1.5 + i % 100);
        ins.setParam(QStringLiteral("xj"), 2.5 + i % 100);
        ins.setParam(QStringLiteral("kcje"), 10 * (1.5 + i % 100));
        ins.setParam(QStringLiteral("lb"), QStringLiteral("类别%1").arg(i % Categories));
        ins.ExecSQL();
    }
    Query category(connection);
    category.SQL.setText(QStringLiteral("insert into lb(lb) values(:lb)"));
    for (int i = 0; i < Categories; ++i) {
        category.setParam(QStringLiteral("lb"), QStringLiteral("类别%1").arg(i));
        category.ExecSQL();
    }
    t.commit();
    return *connection;
}

Connection& withSales()
{
    // Goods are built first through goods(); the sales are added only once per process.
    static const bool made = [] {
        addSales(goods());
        return true;
    }();
    (void)made;
    return *connection;
}

void module()
{
    // goods() runs before the module opens, so the file exists when ADOC1 connects to it.
    if (DM1)
        return;
    goods();
    LoggedIn::operatorName = Schema::Administrator;
    DM1 = new TDM1(qApp);
    DM1->ADOC1->ConnectionString = connection->ConnectionString;
    DM1->ADOC1->Open();
}

QString path() { return file(); }

// The destructor reopens in the reverse order: connection first, then the module.
Alone::Alone()
{
    if (DM1)
        DM1->ADOC1->Close();
    if (connection)
        connection->Close();
}

Alone::~Alone()
{
    if (connection)
        connection->Open();
    if (DM1)
        DM1->ADOC1->Open();
}

// Both pointers are nulled, so a later goods() or module() call would build afresh.
void remove()
{
    delete DM1;
    DM1 = nullptr;
    delete connection;
    connection = nullptr;
    unlinkAll();
}

}
