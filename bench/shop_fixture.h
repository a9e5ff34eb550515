/*
 * Builds, once per process, a database of 200 000 goods in the temporary folder and keeps one
 * connection to it. It also puts the data module on that same file, with fifty categories matching
 * the goods' lb values. bareSelect times the least a caller of SQLite does for a select. Both
 * largeShopModule and bareSelect call largeShop first, so the file exists whichever runs first.
 */
#pragma once
#include "data/DataModule.h"
#include "data/Schema.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

// A large shop made once per run: 200 000 goods.
inline Connection& largeShop()
{
    // The lambda runs only on the first call, so every caller shares this one connection. The file
    // name carries the process id, and any file left under that name is removed before the schema
    // is created.
    static Connection* conn = [] {
        const QString file = QDir::temp().filePath(QStringLiteral("torvane-bench-%1.db").arg(QCoreApplication::applicationPid()));
        QFile::remove(file);
        Schema::createDatabaseFile(file);
        auto* c = new Connection;
        c->ConnectionString = Connection::makeConnectionString(file, Schema::DatabasePassword);
        c->Open();
        // All 200 000 inserts commit as one transaction. For example, item 123 gets txm 69
        // followed by 00000000123, jj 24.5, xj 25.5, kcje 245 and lb 类别23.
        Transaction t(*c);
        Query ins(c);
        ins.SQL.setText(QStringLiteral("insert into sp (txm,ppgg,dw,jj,xj,kcsl,kcjg,kcje,slt,jet,jfjs,ms,bz,ztbj,lb) "
                                       "values(:txm,:ppgg,'个',:jj,:xj,10,:jj,:kcje,0,0,1,'','','打折',:lb)"));
        for (int i = 0; i < 200000; ++i) {
            ins.setParam(QStringLiteral("txm"), QStringLiteral("69%1").arg(i, 11, 10, QChar('0')));
            ins.setParam(QStringLiteral("ppgg"), QStringLiteral("商品%1号").arg(i));
            ins.setParam(QStringLiteral("jj"), 1.5 + i % 100);
            ins.setParam(QStringLiteral("xj"), 2.5 + i % 100);
            ins.setParam(QStringLiteral("kcje"), 10 * (1.5 + i % 100));
            ins.setParam(QStringLiteral("lb"), QStringLiteral("类别%1").arg(i % 50));
            ins.ExecSQL();
        }
        t.commit();
        return c;
    }();
    return *conn;
}

// The data module on the large shop, with its fifty categories.
inline void largeShopModule()
{
    // Returns at once when DM1 is already set, so the fifty categories are inserted only on the
    // first call.
    if (DM1)
        return;
    DM1 = new TDM1(qApp);
    DM1->ADOC1->ConnectionString = largeShop().ConnectionString;
    DM1->ADOC1->Open();
    Transaction t(*DM1->ADOC1);
    for (int i = 0; i < 50; ++i)
        DM1->ADOC1->Execute(QStringLiteral("insert into lb(lb) values(%1)").arg(Sql::quote(QStringLiteral("类别%1").arg(i))));
    t.commit();
}

// What any caller of SQLite must do at least: step every row and read every column.
inline void bareSelect(benchmark::State& state, const char* sql)
{
    sqlite3* db = largeShop().handle();
    // The statement is prepared and finalized inside each iteration, so compiling it is part of
    // the measured time.
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        int64_t rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            ++rows;
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(rows);
    }
}
