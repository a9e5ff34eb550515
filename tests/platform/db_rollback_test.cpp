/*
 * Checks what open queries show, and what they still hold, after a transaction fails on a write
 * that a trigger refuses. Each test starts with list open on the three fruit rows in id order.
 * failingChange wraps a change and the refused insert into yhsz in one Transaction and expects
 * DbError. rows reads a query's display text by position, and stored reads the file afresh through
 * a new query, so the two can be compared.
 */
#include "db_fixture.h"
#include <QSignalSpy>
#include <functional>

namespace {

// A list query shows three goods; a change writes through it, or through another statement,
// and then fails on a write that an SQLite trigger refuses.
class RollbackTest : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        addFruit();
        // The trigger aborts every insert into yhsz, so the last write in failingChange always
        // fails.
        exec("create trigger refuse before insert on yhsz begin select raise(abort, 'refused'); end");
        list = open("select * from sp order by id");
    }
    // Runs `change` in one transaction ending in the refused write.
    void failingChange(const std::function<void()>& change)
    {
        auto run = [&] {
            Transaction t(conn);
            change();
            exec("insert into yhsz (yhmc) values('x')");
            t.commit();
        };
        // commit is never reached; the Transaction leaves its scope through the exception without
        // a commit, so its level is rolled back.
        EXPECT_THROW(run(), DbError);
    }
    QStringList rows(Query& q)
    {
        QStringList out;
        for (int p = 0; p < q.RecordCount(); ++p)
            out << q.displayText(p, q.fieldIndex("txm")) + '/' + q.displayText(p, q.fieldIndex("xj"));
        return out;
    }
    QStringList stored() { return rows(*open("select * from sp order by id")); }

    std::unique_ptr<Query> list;
};

TEST_F(RollbackTest, EveryQueryThatWroteShowsTheStoredRowsAndWritesNothingLater)
{
    struct Case {
        const char* what;
        std::function<void(Query&)> change;
    } cases[] = {
        {"an edit posted", [](Query& q) { q.MoveTo(1); q.Edit(); q.FieldByName("xj").setAsFloat(99); q.Post(); }},
        {"an edit left pending", [](Query& q) { q.MoveTo(1); q.Edit(); q.FieldByName("xj").setAsFloat(99); }},
        {"a row appended", [](Query& q) { q.Append(); q.FieldByName("txm").setAsString("d"); q.Post(); }},
        {"an insert left pending", [](Query& q) { q.Append(); q.FieldByName("txm").setAsString("d"); }},
        {"a row deleted", [](Query& q) { q.MoveTo(0); q.Delete(); }},
        {"rows re-read inside the change", [](Query& q) {
             // A second query on the same connection writes, then list is closed and reopened so
             // that it shows the change the rollback will undo.
             Query other(q.connection());
             other.SQL.setText("update sp set xj=0");
             other.ExecSQL();
             q.Close();
             q.Open();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reopening resets list after the previous case, so every case starts on b with nothing
        // pending.
        list->Close();
        list->Open();
        list->MoveTo(1);
        QSignalSpy repaints(list.get(), &Query::layoutReset);
        failingChange([&] { c.change(*list); });

        EXPECT_EQ(stored(), (QStringList{"a/9", "b/10", "c/9"}));
        EXPECT_EQ(rows(*list), stored());
        EXPECT_EQ(list->State(), DataSetState::Browse);
        // The rollback must re-read list and tell its grid so through layoutReset.
        EXPECT_GT(repaints.count(), 0);
        // A later move or post finds nothing left to write.
        list->Next();
        // Post with nothing in edit, and the moves around it, must not write the undone change
        // after the rollback.
        list->Post();
        list->First();
        EXPECT_EQ(stored(), (QStringList{"a/9", "b/10", "c/9"}));
    }
}

TEST_F(RollbackTest, TheSortAndTheCurrentRowAreKept)
{
    list->setSort("txm DESC");
    list->MoveTo(1);   // b
    failingChange([&] { list->Edit(); list->FieldByName("xj").setAsFloat(1); list->Post(); });
    // The rollback re-reads the rows but keeps the sort and puts the cursor back on b.
    EXPECT_EQ(list->Sort(), "txm DESC");
    EXPECT_EQ(rows(*list), (QStringList{"c/9", "b/10", "a/9"}));
    EXPECT_EQ(list->FieldByName("txm").AsString(), "b");
}

TEST_F(RollbackTest, AnUndoneInnerLevelStaysUndoneWhenTheOuterCommits)
{
    {
        Transaction outer(conn);
        list->First();
        list->Edit();
        list->FieldByName("xj").setAsFloat(5);
        list->Post();
        // The failing inner change rolls back only its own level: the posted 5 stays, and the
        // deleted row c comes back.
        failingChange([&] { list->Last(); list->Delete(); });
        EXPECT_EQ(rows(*list), (QStringList{"a/5", "b/10", "c/9"}));
        outer.commit();
    }
    EXPECT_EQ(stored(), (QStringList{"a/5", "b/10", "c/9"}));
    {
        Transaction outer(conn);
        failingChange([&] { list->First(); list->Delete(); });
        // This append happens at the outer level, after the inner failure, and is undone when the
        // outer level is left.
        list->Append();
        list->FieldByName("txm").setAsString("d");
        list->Post();
    }   // the outer level is left without commit: neither change stays, on screen or stored
    EXPECT_EQ(rows(*list), (QStringList{"a/5", "b/10", "c/9"}));
    EXPECT_EQ(stored(), rows(*list));
}

TEST_F(RollbackTest, AQueryOnlyReadOutsideTheChangeIsLeftAlone)
{
    auto other = open("select * from sp order by id");
    other->MoveTo(2);
    QSignalSpy repaints(other.get(), &Query::layoutReset);
    // The change writes through exec, not through other, so other was only read; it keeps position
    // 2 and gets no reset.
    failingChange([&] { exec("update sp set xj=0"); });
    EXPECT_EQ(repaints.count(), 0);
    EXPECT_EQ(other->RecNo(), 2);
}

}

// Outside any transaction there is no rollback to set the query back: a post the file refuses
// must give its change up itself, or the next move over the rows writes it after all.
TEST_F(RollbackTest, APostTheFileRefusesOutsideAChangeLeavesNothingToWriteLater)
{
    // These triggers refuse xj=99 on update and txm='d' on insert, so each Post below fails with
    // no transaction open.
    exec("create trigger refuse_price before update of xj on sp when new.xj=99 begin select raise(abort, 'refused'); end");
    exec("create trigger refuse_goods before insert on sp when new.txm='d' begin select raise(abort, 'refused'); end");
    struct Case {
        const char* what;
        std::function<void(Query&)> change;
    } cases[] = {
        {"an edit", [](Query& q) { q.MoveTo(1); q.Edit(); q.FieldByName("xj").setAsFloat(99); q.Post(); }},
        {"an insert", [](Query& q) { q.Append(); q.FieldByName("txm").setAsString("d"); q.Post(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QSignalSpy shown(list.get(), &Query::rowChanged);
        EXPECT_THROW(c.change(*list), DbError);
        EXPECT_EQ(list->State(), DataSetState::Browse);
        EXPECT_EQ(rows(*list), (QStringList{"a/9", "b/10", "c/9"}));
        EXPECT_EQ(shown.count(), c.what == std::string("an edit") ? 1 : 0);
        list->Next();
        list->First();
        EXPECT_EQ(stored(), (QStringList{"a/9", "b/10", "c/9"}));
    }
}
