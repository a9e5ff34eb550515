#include "CopyAlone.h"
#include "CounterSale.h"
#include "DiskWatch.h"
#include "DyingFileLayer.h"
#include "SharedFileFixture.h"
#include "admin/CompactDatabase.h"
#include "admin/Leftovers.h"
#include "common/LoggedIn.h"
#include "platform/db/FileMaintenance.h"
#include "platform/db/Sql.h"
#include "platform/types/Clock.h"
#include <random>

namespace {

// A program killed at any moment of its work on the shop file, many times over: the file it
// leaves is whole, and what it finished is kept.
class CrashSafetyTest : public SharedFileFixture {
protected:
    void SetUp() override
    {
        SharedFileFixture::SetUp();
        Clock::set(QDateTime(QDate(2026, 12, 12), QTime(10, 30)));
    }
    void TearDown() override
    {
        Clock::set({});
        SharedFileFixture::TearDown();
    }
    // 2000 members, written in turns with filler vendors that are deleted again: the free
    // pages lie between the members' pages, so a compaction moves nearly every page.
    void fillMembers()
    {
        Transaction t(*DM1->ADOC1);
        exec(QStringLiteral("delete from kh"));
        for (int batch = 0; batch < 10; ++batch) {
            exec(QStringLiteral("with recursive n(i) as (select 1 union all select i+1 from n where i<200) "
                                "insert into kh (bm, bz) select %1 + i, printf('%.300c', 'x') from n").arg(batch * 200));
            exec(QStringLiteral("with recursive n(i) as (select 1 union all select i+1 from n where i<200) "
                                "insert into ghs (mc, bz) select '填充', printf('%.300c', 'y') from n"));
        }
        exec(QStringLiteral("delete from ghs where mc='填充'"));
        t.commit();
    }
    static inline const QString members = QStringLiteral("select count(*) || '/' || total(bm) || '/' || total(length(bz)) from kh");

    // Kills another program that runs `op` over and over, `times` times, each time just before
    // a random one of the changes to files that two runs of `op` make (so also between two
    // runs): the deaths spread evenly over the changes, at random within their share. After
    // each death this program connects again, as its next start would, finds the file whole
    // and calls `check` with the number of runs of `op` that the dead program had finished.
    void killAtRandom(const std::function<void()>& op, int times, const std::function<void(int finished)>& check)
    {
        const int changes = inForkedProgram([&](const std::function<void()>& step) {
            op();
            for (long i = 0; i < DyingFileLayer::changes(); ++i)
                step();
        }, 0);
        ASSERT_GT(changes, 0);
        std::mt19937 random(20261212);
        for (int time = 0; time < times; ++time) {
            const int share = 2 * changes / times;
            const int dieAt = 1 + time * share + std::uniform_int_distribution<int>(0, share - 1)(random);
            const int finished = inForkedProgram([&](const std::function<void()>& step) {
                DyingFileLayer::dieAtChange(dieAt);
                for (;;) {
                    op();
                    step();
                }
            }, -1);
            ASSERT_EQ(scalar("PRAGMA integrity_check"), QStringLiteral("ok")) << "killed at change " << dieAt;
            check(finished);
        }
    }

private:
    // Runs `work` in another program on the dying file layer and waits for its end, which must
    // come with `status`; answers the steps it finished. This program's connection is closed
    // meanwhile.
    int inForkedProgram(const ForkedProgram::Work& work, int status)
    {
        DM1->ADOC1->Close();
        ForkedProgram program([&](const std::function<void()>& step) {
            DyingFileLayer::install();
            work(step);
        });
        EXPECT_EQ(program.wait(), status);
        DM1->ADOC1->Open();
        return program.steps();
    }
};

// Another program's counter rings up a ticket of three lines and checks it out paid in full.
void sellTicket()
{
    static TDM1* dm = nullptr;
    if (!dm) {
        dm = new TDM1;
        DM1 = dm;
        if (!dm->DataModuleCreate())
            throw std::runtime_error("no database");
        LoggedIn::operatorName = QStringLiteral("收银员");
    }
    checkOutPaidInFull(ringUpTicket());
}

// A checkout shown as stored is safe on the disk, in the file itself, after three syncs: the
// log's new start, the log before it is folded and the file after.
TEST_F(CrashSafetyTest, ACheckoutShownAsStoredIsSafeOnTheDiskAfterThreeSyncs)
{
    exec(QStringLiteral("insert into sp (txm,ppgg,dw,lb,kcsl,kcjg,kcje) values ('6901','矿泉水','瓶','饮料',100,1,100)"));
    LoggedIn::operatorName = QStringLiteral("收银员");
    DM1->ADOC1->Close();
    {
        DiskWatch disk;
        DM1->ADOC1->Open();
        const SaleTicket ticket = ringUpTicket();
        disk.clear();
        checkOutPaidInFull(ticket);
        EXPECT_EQ(disk.syncs, 3);
        EXPECT_EQ(disk.unsynced().toStdString(), "");
        DM1->ADOC1->Close();
    }
    LoggedIn::operatorName.clear();
    EXPECT_EQ(inCopyAlone(DatabaseFile::path(), Schema::DatabasePassword,
                          QStringLiteral("select count(*) || '/' || (select count(*) from xsfx) from xsglz where shbj='已审核'")),
              "1/3");
    DM1->ADOC1->Open();
}

TEST_F(CrashSafetyTest, ACheckoutKilledAtAnyMomentLeavesEverySaleWholeOrAbsent)
{
    exec(QStringLiteral("insert into sp (txm,ppgg,dw,lb,kcsl,kcjg,kcje) values ('6901','矿泉水','瓶','饮料',100000,1,100000)"));
    int checkedOut = count("xsglz");
    killAtRandom(sellTicket, 16, [&](int finished) {
        const int tickets = count("xsglz");
        EXPECT_GE(tickets, checkedOut + finished);
        EXPECT_LE(tickets, checkedOut + finished + 1);
        checkedOut = tickets;
        EXPECT_EQ(count("xsglz", "shbj<>'已审核' or (select count(*) from xsfx where xsfx.dh=xsglz.dh) <> 3 "
                                 "or (select count(*) from xsglc where xsglc.dh=xsglz.dh and bj='yz') <> 3"), 0);
        EXPECT_EQ(count("xsfx", "dh not in (select dh from xsglz)"), 0);
        EXPECT_EQ(count("xsglc", "bj='yz' and dh not in (select dh from xsglz)"), 0);
        EXPECT_EQ(scalar("select kcsl + (select total(sl) from xsfx) from sp where txm='6901'"), QStringLiteral("100000"));
    });
    EXPECT_GT(checkedOut, 1);
}

TEST_F(CrashSafetyTest, ABackupKilledAtAnyMomentLeavesTheDatabaseAndTheLastBackupWhole)
{
    fillMembers();
    const QString file = DatabaseFile::path();
    const QString target = folder.filePath(QStringLiteral("QZL20261212.bak"));
    FileMaintenance::snapshot(file, Schema::DatabasePassword, target);
    const QString held = scalar(members);
    killAtRandom([&] { FileMaintenance::snapshot(file, Schema::DatabasePassword, target); }, 8, [&](int) {
        EXPECT_EQ(scalar(members), held);
        EXPECT_TRUE(DatabaseFile::isShopDatabase(target));
        for (const char* companion : {"-wal", "-shm", "-journal"})
            EXPECT_FALSE(QFile::exists(target + QLatin1String(companion)));
    });
}

// The backup holds the members packed, the file holds them between free pages: nearly every
// page the restore writes differs from the one it replaces.
TEST_F(CrashSafetyTest, ARestoreKilledAtAnyMomentLeavesTheDatabaseWholeAndUnchanged)
{
    fillMembers();
    const QString held = scalar(members);
    const QString file = DatabaseFile::path();
    const QString backup = folder.filePath(QStringLiteral("QZL20261212.bak"));
    DM1->ADOC1->Close();
    CompactDatabase(file);
    FileMaintenance::snapshot(file, Schema::DatabasePassword, backup);
    DM1->ADOC1->Open();
    fillMembers();
    killAtRandom([&] { DatabaseFile::replaceContent(file, backup); }, 8, [&](int) {
        EXPECT_EQ(scalar(members), held);
        fillMembers();
    });
}

TEST_F(CrashSafetyTest, ACompactionKilledAtAnyMomentLeavesTheDatabaseWholeAndUnchanged)
{
    fillMembers();
    const QString held = scalar(members);
    const QString file = DatabaseFile::path();
    killAtRandom([&] { CompactDatabase(file); }, 8, [&](int) {
        EXPECT_EQ(scalar(members), held);
        fillMembers();
    });
    // The log a killed compaction left beside the file goes with the next one.
    DM1->ADOC1->Close();
    CompactDatabase(file);
    EXPECT_EQ(withCompanions(file), QStringList{Schema::DatabaseFileName});
    DM1->ADOC1->Open();
    EXPECT_EQ(scalar(members), held);
}

// A shop copies the file alone (to a stick, before an update): the sales the counter showed as
// stored are in it while the program runs, and after the program was killed as a power cut
// would; a normal end leaves nothing beside it.
TEST_F(CrashSafetyTest, FiveSalesShownAsStoredAreInTheFileAloneWhileTheProgramRunsAndAfterItIsKilled)
{
    exec(QStringLiteral("insert into sp (txm,ppgg,dw,lb,kcsl,kcjg,kcje) values ('6901','矿泉水','瓶','饮料',100,1,100)"));
    const QString file = DatabaseFile::path();
    const QString sales = QStringLiteral("select count(*) || ' / ' || (select count(*) from xsfx) || ' / ' || "
                                         "(select cast(kcsl as integer) from sp where txm='6901') from xsglz where shbj='已审核'");
    DM1->ADOC1->Close();
    ForkedProgram counter([](const std::function<void()>& step) {
        for (int sale = 0; sale < 5; ++sale) {
            sellTicket();
            step();
        }
        for (;;)
            pause();
    });
    ASSERT_TRUE(counter.waitForSteps(5));
    EXPECT_EQ(inCopyAlone(file, Schema::DatabasePassword, sales), "5 / 15 / 85");
    counter.kill();
    EXPECT_EQ(inCopyAlone(file, Schema::DatabasePassword, sales), "5 / 15 / 85");
    DM1->ADOC1->Open();
    EXPECT_EQ(scalar(sales), "5 / 15 / 85");
    DM1->ADOC1->Close();
    EXPECT_EQ(withCompanions(file), QStringList{Schema::DatabaseFileName});
    DM1->ADOC1->Open();
}

// Scratch copies of a backup killed part-way are gone after the next start of a program alone on
// the file; whole backups stay. A compaction killed part-way leaves none.
TEST_F(CrashSafetyTest, ScratchCopiesOfAKilledBackupGoAtTheNextStartAndAKilledCompactionLeavesNone)
{
    fillMembers();
    const QString file = DatabaseFile::path();
    const QString backups = DatabaseFile::backupFolder();
    QDir().mkpath(backups);
    const QString target = DatabaseFile::defaultBackupName();
    FileMaintenance::snapshot(file, Schema::DatabasePassword, target);
    const QStringList kept{QFileInfo(target).fileName()};
    // The database's own companion files are the engine's to settle.
    const QStringList programFiles{Schema::DatabaseFileName, Schema::DatabaseFileName + QStringLiteral("-shm"),
                                   Schema::DatabaseFileName + QStringLiteral("-wal"),
                                   Schema::DatabaseFileName + QStringLiteral("-journal")};
    auto leftovers = [&] {
        QStringList left = QDir(backups).entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : kept)
            left.removeOne(name);
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
            if (!programFiles.contains(name))
                left << name;
        return left;
    };
    int killedWithScratch = 0;
    auto nextStart = [&](int) {
        killedWithScratch += !leftovers().isEmpty();
        DM1->ADOC1->Close();
        EXPECT_TRUE(Leftovers::removeAtStart());
        DM1->ADOC1->Open();
        EXPECT_EQ(leftovers(), QStringList());
        EXPECT_TRUE(DatabaseFile::isShopDatabase(target));
    };
    killAtRandom([&] { FileMaintenance::snapshot(file, Schema::DatabasePassword, target); }, 6, nextStart);
    EXPECT_GE(killedWithScratch, 4);
    // A compaction writes nothing beside the file but its log: killed, it leaves nothing else.
    killAtRandom([&] { CompactDatabase(file); }, 6, [&](int) { EXPECT_EQ(leftovers(), QStringList()); });
    // An earlier version's compaction wrote its copy beside the file.
    for (const char* name : {".tmp", ".tmp-journal"}) {
        QFile copy(file + QLatin1String(name));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    }
    DM1->ADOC1->Close();
    EXPECT_TRUE(Leftovers::removeAtStart());
    DM1->ADOC1->Open();
    EXPECT_EQ(leftovers(), QStringList());
}

// A backup to a folder the user chose, killed part-way, leaves its scratch copy there: the next
// start alone on the file finds and removes it; while another program is on the file (whose own
// backup may be writing it) it stays.
TEST_F(CrashSafetyTest, AKilledBackupsScratchCopyInAChosenFolderGoesAtTheNextStartAloneOnly)
{
    fillMembers();
    const QString file = DatabaseFile::path();
    QTemporaryDir chosen;
    const QString target = QDir(chosen.path()).filePath(QStringLiteral("店里的备份.bak"));
    auto leftovers = [&] {
        QStringList left = QDir(chosen.path()).entryList(QDir::Files | QDir::Hidden);
        left.removeOne(QFileInfo(target).fileName());
        return (left + QDir(folder.path()).entryList({QStringLiteral("*scratch*")}, QDir::Files | QDir::Hidden)).join(' ');
    };
    int killedWithScratch = 0;
    killAtRandom([&] { FileMaintenance::snapshot(file, Schema::DatabasePassword, target); }, 6, [&](int) {
        const QString left = leftovers();
        killedWithScratch += !left.isEmpty();
        DM1->ADOC1->Close();
        {
            ForkedProgram second([](const std::function<void()>& step) {
                Connection c;
                c.ConnectionString = TDM1::connectionStringFor(ProgramFolder::path());
                c.Open();
                step();
                for (;;)
                    pause();
            });
            ASSERT_TRUE(second.waitForSteps(1));
            EXPECT_FALSE(Leftovers::removeAtStart());
            EXPECT_EQ(leftovers(), left);
        }
        EXPECT_TRUE(Leftovers::removeAtStart());
        DM1->ADOC1->Open();
        EXPECT_EQ(leftovers(), "");
    });
    EXPECT_GE(killedWithScratch, 2);
    EXPECT_TRUE(DatabaseFile::isShopDatabase(target));
}

// A counter killed with lines rung up and a stored line deleted leaves them to the next program
// alone on the file, which gives them up as the counter's close would have; while a second
// counter is open on the file, its lines (and so any) stay.
TEST_F(CrashSafetyTest, UnstoredLinesOfAKilledCounterAreGivenUpAtTheNextStartAloneAndASecondCountersStay)
{
    exec(QStringLiteral("insert into xsglc (dh,bj,txm,sl) values ('XS202612110001','yz','6901',1),('XS202612110001','yz','6902',2)"));
    const QString lines = QStringLiteral("select group_concat(dh || ':' || txm || ':' || bj, ' ') from (select * from xsglc order by id)");
    DM1->ADOC1->Close();
    ForkedProgram killed([](const std::function<void()>& step) {
        Connection c;
        c.ConnectionString = TDM1::connectionStringFor(ProgramFolder::path());
        c.Open();
        c.Execute(QStringLiteral("insert into xsglc (dh,bj,txm,sl) values ('XS202612120001','dz','6903',1)"));
        c.Execute(QStringLiteral("update xsglc set bj='ds' where txm='6902'"));
        step();
        for (;;)
            pause();
    });
    ASSERT_TRUE(killed.waitForSteps(1));
    killed.kill();
    {
        Connection second;
        second.ConnectionString = TDM1::connectionStringFor(ProgramFolder::path());
        second.Open();
        second.Execute(QStringLiteral("insert into xsglc (dh,bj,txm,sl) values ('XS202612120001','dz','6904',1)"));
        EXPECT_FALSE(Leftovers::removeAtStart());
        DM1->ADOC1->Open();
        EXPECT_EQ(scalar(lines), "XS202612110001:6901:yz XS202612110001:6902:ds XS202612120001:6903:dz XS202612120001:6904:dz");
        DM1->ADOC1->Close();
    }
    EXPECT_TRUE(Leftovers::removeAtStart());
    DM1->ADOC1->Open();
    EXPECT_EQ(scalar(lines), "XS202612110001:6901:yz XS202612110001:6902:yz");
}

}
