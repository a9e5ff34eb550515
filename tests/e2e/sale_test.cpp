// The built program as a shop starts it: its own process on a fresh program folder, on the
// offscreen platform. A driver loaded into that process works its windows (driver/Driver.cpp):
// log in, ring up one sale, take the payment, quit. The test then reads the file.
#include "Sale.h"
#include "data/Schema.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The program finds its database beside itself: a link to the built program (a copy
        // where the folders lie on different disks) in the fresh folder.
        std::error_code linked;
        std::filesystem::create_hard_link(TORVANE_PROGRAM, program().toStdString(), linked);
        if (linked) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(TORVANE_PROGRAM), program()));
        }
        Schema::createDatabaseFile(database());
        // The shop's own data before the day starts: one employee, one goods item.
        Connection shop;
        shop.ConnectionString = Connection::makeConnectionString(database(), Schema::DatabasePassword);
        shop.Open();
        shop.Execute(QStringLiteral("insert into yg (xm) values (%1)").arg(Sql::quote(Sale::Salesperson)));
        shop.Execute(QStringLiteral("insert into sp (txm,ppgg,dw,lb,jj,xj,kcsl,kcjg,kcje,jfjs,ztbj) "
                                    "values (%1,%2,'瓶','饮料',6,%3,%4,6,48,1,'打折')")
                         .arg(Sql::quote(Sale::Code), Sql::quote(Sale::Name), Sale::Price, Sale::Stock));
    }

    QString program() const { return folder.filePath(QStringLiteral("Torvane")); }
    QString database() const { return folder.filePath(Schema::DatabaseFileName); }

    // The file as the program left it: the columns of each row of a select, joined by "|".
    QStringList rows(const QString& sql)
    {
        Connection shop;
        shop.ConnectionString = Connection::makeConnectionString(database(), Schema::DatabasePassword);
        shop.Open();
        QStringList out;
        auto q = shop.Execute(sql);
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList cells;
            for (int c = 0; c < q->FieldCount(); ++c)
                cells << q->Fields(c).AsString();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    QTemporaryDir folder;
};

TEST_F(EndToEnd, ASaleRungUpThroughTheWindowsIsStoredAndPosted)
{
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(E2E_DRIVER));
    run.setProcessEnvironment(env);
    run.setWorkingDirectory(folder.path());
    run.start(program(), {});
    ASSERT_TRUE(run.waitForStarted()) << run.errorString().toStdString();
    const bool ended = run.waitForFinished(90000);
    if (!ended)
        run.kill();
    run.waitForFinished();
    const std::string said = run.readAllStandardError().toStdString();
    ASSERT_TRUE(ended) << "the program did not end:\n" << said;
    ASSERT_EQ(run.exitStatus(), QProcess::NormalExit) << said;
    ASSERT_EQ(run.exitCode(), 0) << said;
    EXPECT_NE(said.find("e2e: the backup question"), std::string::npos) << said;

    const QString today = QStringLiteral("2026-03-15");
    const QStringList tickets = rows(QStringLiteral("select dh,shbj,rq,kdrq,zhidan,jsr,hybm,hymc,hjsl,hjje from xsglz"));
    ASSERT_EQ(tickets.size(), 1) << tickets.join(QLatin1Char('\n')).toStdString();
    const QString number = tickets.front().section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(number, QStringLiteral("XS202603150001"));
    EXPECT_EQ(tickets.front(), QStringList({number, QStringLiteral("已审核"), today, today, Sale::Operator, Sale::Salesperson,
                                            QStringLiteral("0"), QStringLiteral("无卡顾客"), QStringLiteral("1"), Sale::Price})
                                   .join(QLatin1Char('|')));
    EXPECT_EQ(rows(QStringLiteral("select dh,rq,txm,ppgg,dw,sl,jg,je,hybm,jsr from xsfx")),
              QStringList{QStringList({number, today, Sale::Code, Sale::Name, QStringLiteral("瓶"), QStringLiteral("1"), Sale::Price,
                                       Sale::Price, QStringLiteral("0"), Sale::Salesperson})
                              .join(QLatin1Char('|'))});
    EXPECT_EQ(rows(QStringLiteral("select dh,bj,txm,sl,je from xsglc")),
              QStringList{QStringList({number, QStringLiteral("yz"), Sale::Code, QStringLiteral("1"), Sale::Price}).join(QLatin1Char('|'))});
    EXPECT_EQ(rows(QStringLiteral("select kcsl from sp")), QStringList{Sale::StockAfter});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from ysfx")), QStringList{QStringLiteral("0")});
}

}
