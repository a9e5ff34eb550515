#pragma once
#include "data/Schema.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>

// A large shop made once per run: 200 000 goods.
inline Connection& largeShop()
{
    static Connection* conn = [] {
        const QString file = QDir::temp().filePath(QStringLiteral("torvane-bench-%1.db").arg(QCoreApplication::applicationPid()));
        QFile::remove(file);
        Schema::createDatabaseFile(file);
        auto* c = new Connection;
        c->ConnectionString = Connection::makeConnectionString(file, Schema::DatabasePassword);
        c->Open();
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
