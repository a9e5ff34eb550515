#include "PowerCut.h"
#include "SharedFileFixture.h"
#include "admin/CompactDatabase.h"
#include "platform/db/FileMaintenance.h"
#include "platform/types/Clock.h"
#include <QCryptographicHash>

namespace {

// The power cut at each write, sync, removal and rename of a backup, a restore and a
// compaction: the disk rebuilt as it could be left, the shop file opens, is whole by the
// engine's full check and holds one whole shop, the old one or the new one; a backup left is
// the new one or the one it replaced, and once shown as made the new one.
class PowerCutTest : public SharedFileFixture {
protected:
    void SetUp() override
    {
        SharedFileFixture::SetUp();
        Clock::set(QDateTime(QDate(2026, 12, 12), QTime(10, 30)));
        QDir().mkpath(DatabaseFile::backupFolder());
    }
    void TearDown() override
    {
        Clock::set({});
        SharedFileFixture::TearDown();
    }
    // 300 members named after `name`, written in turns with filler vendors that are deleted
    // again: the free pages lie between the members' pages, so a compaction or a restore
    // writes nearly every page.
    void fillMembers(const QString& name)
    {
        Transaction t(*DM1->ADOC1);
        exec(QStringLiteral("delete from kh"));
        for (int batch = 0; batch < 3; ++batch) {
            exec(QStringLiteral("with recursive n(i) as (select 1 union all select i+1 from n where i<100) "
                                "insert into kh (bm, mc, bz) select %1 + i, %2, printf('%.300c', 'x') from n")
                     .arg(batch * 100)
                     .arg(Sql::quote(name)));
            exec(QStringLiteral("with recursive n(i) as (select 1 union all select i+1 from n where i<100) "
                                "insert into ghs (mc, bz) select '填充', printf('%.300c', 'y') from n"));
        }
        exec(QStringLiteral("delete from ghs where mc='填充'"));
        t.commit();
    }

    // Every row of every table of the database `file`, as a digest, once it has opened (a
    // journal or log beside it played back) and passed the engine's full check; else what
    // went wrong. Many cut points leave the same files: each is opened once.
    QString content(const QString& file)
    {
        if (!QFileInfo::exists(file))
            return QStringLiteral("missing");
        QCryptographicHash files(QCryptographicHash::Sha1);
        for (const QString& name : {file, file + QStringLiteral("-journal"), file + QStringLiteral("-wal")}) {
            QFile f(name);
            files.addData(f.open(QIODevice::ReadOnly) ? f.readAll() + '|' : QByteArray("none|"));
        }
        auto known = opened_.find(files.result());
        if (known == opened_.end())
            known = opened_.insert(files.result(), openedContent(file));
        return *known;
    }
    static QString openedContent(const QString& file)
    {
        sqlite3* db = nullptr;
        try {
            db = Connection::openKeyed(file, Schema::DatabasePassword, 0);
            const QString check = Connection::firstValue(db, QStringLiteral("PRAGMA integrity_check"));
            QCryptographicHash rows(QCryptographicHash::Sha1);
            const QStringList tables = Connection::firstValue(db, QStringLiteral("select group_concat(name, ' ') from "
                                                                                 "(select name from sqlite_master where type='table' order by name)"))
                                           .split(QLatin1Char(' '));
            for (const QString& table : tables) {
                sqlite3_stmt* st = nullptr;
                sqlite3_prepare_v2(db, ("select * from \"" + table.toUtf8() + "\""), -1, &st, nullptr);
                while (sqlite3_step(st) == SQLITE_ROW)
                    for (int c = 0; c < sqlite3_column_count(st); ++c)
                        rows.addData(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c)) + '|');
                sqlite3_finalize(st);
                rows.addData(table.toUtf8() + '\n');
            }
            sqlite3_close_v2(db);
            return check == QStringLiteral("ok") ? QString::fromLatin1(rows.result().toHex()) : check;
        } catch (const DbError& e) {
            sqlite3_close_v2(db);
            return e.message();
        }
    }

    // Runs `work` with the data module's connection closed, recording it, then rebuilds the disk
    // at each cut point: every event but a write (and the moment after it), `writes` writes
    // spread evenly, and the end; each with none, all and a random part of what was not made
    // sure. `check` gets the rebuilt program folder and whether the work had finished.
    void sweep(const std::function<void()>& work, int writes, const std::function<void(const QString& folder, bool finished)>& check)
    {
        DM1->ADOC1->Close();
        PowerCut power(folder.path());
        work();
        power.stop();
        int allWrites = 0;
        for (int n = 0; n < power.events(); ++n)
            allWrites += power.isWrite(n);
        const int step = std::max(1, allWrites / writes);
        std::vector<int> cuts;
        for (int n = 0, write = 0; n < power.events(); ++n)
            if (!power.isWrite(n) || write++ % step == 0)
                for (int cut : {n, n + 1})
                    if (cuts.empty() || cuts.back() < cut)
                        cuts.push_back(cut);
        if (cuts.back() < power.events())
            cuts.push_back(power.events());
        power.replay(cuts, 1, [&](const QString& disk, int cut, PowerCut::Kept kept) {
            const char* keptNames[] = {"none", "all", "a part"};
            SCOPED_TRACE(QStringLiteral("cut before event %1 of %2, kept %3 of what was not sure").arg(cut).arg(power.events()).arg(QLatin1String(keptNames[int(kept)])).toStdString());
            check(disk, cut == power.events());
        });
        DM1->ADOC1->Open();
    }
    QHash<QByteArray, QString> opened_;

    static QString inFolder(const QString& disk, const QString& file)
    {
        return disk + file.mid(QDir(ProgramFolder::path()).absolutePath().size());
    }
};

TEST_F(PowerCutTest, ABackupLeavesTheShopAndTheNewBackupOrTheOneItReplaced)
{
    const QString target = DatabaseFile::defaultBackupName();
    fillMembers(QStringLiteral("甲"));
    FileMaintenance::snapshot(DatabaseFile::path(), Schema::DatabasePassword, target);
    const QString replaced = content(target);
    fillMembers(QStringLiteral("乙"));
    const QString shop = content(DatabaseFile::path());
    ASSERT_NE(replaced, shop);
    sweep([&] { FileMaintenance::snapshot(DatabaseFile::path(), Schema::DatabasePassword, target); }, 20,
          [&](const QString& disk, bool finished) {
              EXPECT_EQ(content(inFolder(disk, DatabaseFile::path())), shop);
              const QString backup = content(inFolder(disk, target));
              if (finished) {
                  EXPECT_EQ(backup, shop);
              } else if (backup != shop) {
                  EXPECT_EQ(backup, replaced);
              }
          });
}

TEST_F(PowerCutTest, ARestoreLeavesTheOldShopOrTheRestoredOne)
{
    const QString backup = DatabaseFile::defaultBackupName();
    fillMembers(QStringLiteral("甲"));
    DM1->ADOC1->Close();
    CompactDatabase(DatabaseFile::path());
    FileMaintenance::snapshot(DatabaseFile::path(), Schema::DatabasePassword, backup);
    DM1->ADOC1->Open();
    const QString restored = content(backup);
    fillMembers(QStringLiteral("乙"));
    const QString old = content(DatabaseFile::path());
    ASSERT_NE(restored, old);
    sweep([&] { DatabaseFile::replaceContent(DatabaseFile::path(), backup); }, 20, [&](const QString& disk, bool finished) {
        const QString shop = content(inFolder(disk, DatabaseFile::path()));
        if (finished) {
            EXPECT_EQ(shop, restored);
        } else if (shop != restored) {
            EXPECT_EQ(shop, old);
        }
    });
}

TEST_F(PowerCutTest, ACompactionLeavesTheShopAsItWas)
{
    fillMembers(QStringLiteral("甲"));
    const QString shop = content(DatabaseFile::path());
    sweep([&] { CompactDatabase(DatabaseFile::path()); }, 20,
          [&](const QString& disk, bool) { EXPECT_EQ(content(inFolder(disk, DatabaseFile::path())), shop); });
}

}
