/*
 * Gives each test a new encrypted database file in a temporary directory, with one Connection open
 * on it and the two tables created. Subclasses call SetUp first, then addFruit if they need rows.
 * exec, open and scalar all run through that single connection: exec runs a statement and drops
 * it, open returns an active Query the caller owns, and scalar reads the first column of the first
 * row.
 */
#pragma once
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// An encrypted database with two small tables: goods with an id, operators without one.
class DbFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file sits inside dir, so the QTemporaryDir takes it along when it removes itself at
        // teardown.
        file = QDir(dir.path()).filePath(QStringLiteral("t.db"));
        Connection::createFile(file, QStringLiteral("secret"));
        conn.ConnectionString = Connection::makeConnectionString(file, QStringLiteral("secret"));
        conn.Open();
        exec("CREATE TABLE sp (id INTEGER PRIMARY KEY AUTOINCREMENT, txm TEXT, ppgg TEXT, xj REAL, kcsl REAL)");
        exec("CREATE TABLE yhsz (yhmc TEXT, yhmm TEXT)");
    }
    // Three goods: a (苹果, 9, 1), b (香蕉, 10, 2) and c (橘子, 9, 3).
    void addFruit()
    {
        exec("insert into sp (txm,ppgg,xj,kcsl) values('a','苹果',9,1)");
        exec("insert into sp (txm,ppgg,xj,kcsl) values('b','香蕉',10,2)");
        exec("insert into sp (txm,ppgg,xj,kcsl) values('c','橘子',9,3)");
    }
    void exec(const QString& sql)
    {
        Query q(&conn);
        q.SQL.setText(sql);
        q.ExecSQL();
    }
    std::unique_ptr<Query> open(const QString& sql)
    {
        auto q = std::make_unique<Query>(&conn);
        q->SQL.setText(sql);
        q->Open();
        return q;
    }
    QString scalar(const QString& sql)
    {
        auto q = conn.Execute(sql);
        return q->Eof() ? QStringLiteral("<none>") : q->Fields(0).AsString();
    }

    QTemporaryDir dir;
    QString file;
    Connection conn;
};
