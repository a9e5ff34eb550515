/*
 * Covers how statement text is handled. Sql::parameterize turns quoted literals into bound values
 * only where that cannot change what a statement means. The tests through Query cover several
 * statements in one text, a second Connection on the same file, and the refusal to write a row
 * that another connection changed after it was read.
 */
#include "db_fixture.h"

namespace {

TEST(SqlParameterize, TypedValuesBecomeParametersWhereTheyCannotChangeTheStatement)
{
    struct Case {
        const char* statement;
        const char* text;
        QByteArrayList values;
    } cases[] = {
        {"SELECT * FROM sp\nwhere txm='6901'", "SELECT * FROM sp\nwhere txm=?", {"6901"}},
        {"select*from kh where bm='0''1' and mc like '%王%'", "select*from kh where bm=? and mc like ?", {"0'1", "%王%"}},
        // A literal before FROM names a result column.
        {"select '无卡顾客' as hymc, 'x' from xsglz where dh='XS1'", "select '无卡顾客' as hymc, 'x' from xsglz where dh=?", {"XS1"}},
        {"select (select 'a' from sp) from dj where dj='b'", "select (select 'a' from sp) from dj where dj=?", {"b"}},
        {"update xsglc set bj='yz' where dh='XS1' and bj='dz'", "update xsglc set bj=? where dh=? and bj=?", {"yz", "XS1", "dz"}},
        {"insert into dj (dj,zk) values('金卡',0.9)", "insert into dj (dj,zk) values(?,0.9)", {"金卡"}},
        {"delete from xsglc where dh='XS1'", "delete from xsglc where dh=?", {"XS1"}},
        // Names in quotes or brackets are names.
        {"select \"a'b\" from [t'1] where x='v'", "select \"a'b\" from [t'1] where x=?", {"v"}},
        // Left as written: statements of other kinds, own parameters, comments, a broken literal.
        {"PRAGMA key = 'k'", "PRAGMA key = 'k'", {}},
        {"create table t (a text default 'x')", "create table t (a text default 'x')", {}},
        {"insert into yhsz values(:a,'b')", "insert into yhsz values(:a,'b')", {}},
        {"select * from sp where txm='a' -- note", "select * from sp where txm='a' -- note", {}},
        {"select * from sp where txm='a", "select * from sp where txm='a", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        // parameterize returns the rewritten text, with a ? for each literal it took, and those
        // literals in order and unescaped: 0''1 becomes 0'1.
        const Sql::Parameterized p = Sql::parameterize(c.statement);
        EXPECT_EQ(p.text, c.text);
        QByteArrayList values;
        // The values are views, so they are turned into byte arrays to compare with the expected
        // list.
        for (QByteArrayView v : p.values)
            values << v.toByteArray();
        EXPECT_EQ(values, c.values);
    }
}

class StatementTest : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        exec("insert into sp (txm,ppgg,xj,kcsl) values('a','苹果',9,1)");
        // b''s stores b's, a code that contains a quote, so the quoted literal taken out by
        // parameterize is checked too.
        exec("insert into sp (txm,ppgg,xj,kcsl) values('b''s','香蕉',10,2)");
    }
};

TEST_F(StatementTest, ReusedStatementsGiveTheResultOfTheirOwnValues)
{
    // The second round runs the same texts again, so a statement reused from the first round must
    // still answer for its own literal.
    for (int round = 0; round < 2; ++round)
        for (const QString& code : {QStringLiteral("a"), QStringLiteral("b's"), QStringLiteral("none")}) {
            auto q = open("SELECT * FROM sp\nwhere txm=" + Sql::quote(code));
            EXPECT_EQ(q->RecordCount(), code == "none" ? 0 : 1) << code.toStdString();
            if (!q->IsEmpty()) {
                EXPECT_EQ(q->FieldByName("txm").AsString(), code);
            }
        }
    // A literal before FROM stays in the text, so the column keeps its name, hymc, and its value.
    auto named = open("select 'walk-in' as hymc, txm from sp where txm='a'");
    EXPECT_EQ(named->fieldName(0), "hymc");
    EXPECT_EQ(named->FieldByName("hymc").AsString(), "walk-in");
}

TEST_F(StatementTest, SeveralStatementsInOneTextAllRun)
{
    Query q(&conn);
    q.SQL.setText("update sp set kcsl=5 where txm='a'; update sp set kcsl=6 where txm='b''s';");
    q.ExecSQL();
    // RowsAffected adds up both updates, one row each.
    EXPECT_EQ(q.RowsAffected(), 2);
    // cast drops the fraction of the REAL values, so group_concat reads 5,6.
    EXPECT_EQ(scalar("select group_concat(cast(kcsl as integer)) from sp"), "5,6");
}

TEST_F(StatementTest, AnotherProgramsCommitIsSeenByTheNextOpen)
{
    auto mine = open("select * from sp where txm='a'");
    Connection other;
    other.ConnectionString = conn.ConnectionString;
    other.Open();
    Query write(&other);
    write.SQL.setText("update sp set kcsl=42 where txm='a'");
    write.ExecSQL();
    // mine still shows the value read at Open; only reopening reads the other connection's commit.
    mine->Close();
    mine->Open();
    EXPECT_EQ(mine->FieldByName("kcsl").AsString(), "42");
}

// Two programs on one file: what one of them read and the other changed since is never
// overwritten or deleted unseen.
TEST_F(StatementTest, AWriteFromAStaleRowIsRefusedAndTheRowShownAsStored)
{
    auto list = open("select * from sp order by id");
    Connection other;
    other.ConnectionString = conn.ConnectionString;
    other.Open();
    auto run = [&](const QString& sql) {
        Query q(&other);
        q.SQL.setText(sql);
        q.ExecSQL();
    };
    run("update sp set kcsl=kcsl-1 where txm='a'");   // the other program sells one

    list->First();
    list->Edit();
    // The row still shows kcsl 1, while the file now holds 0 after the other connection's update.
    list->FieldByName("kcsl").setAsFloat(10);   // from what this one read: 1
    try {
        list->Post();
        ADD_FAILURE() << "a stale row was written";
    } catch (const DbError& e) {
        // The refusal carries Kind::Changed and the expected message text.
        EXPECT_EQ(e.kind(), DbError::Kind::Changed);
        EXPECT_TRUE(e.message().contains(QStringLiteral("已被另一个程序或窗口修改"))) << e.message().toStdString();
    }
    EXPECT_EQ(scalar("select kcsl from sp where txm='a'"), "0");
    EXPECT_EQ(list->State(), DataSetState::Browse);
    // After the refusal, list re-reads the row, shows the stored 0 and is back in Browse.
    EXPECT_EQ(list->FieldByName("kcsl").AsString(), "0");
    list->Next();   // nothing is left to write
    EXPECT_EQ(scalar("select kcsl from sp where txm='a'"), "0");

    // A column the other program left alone is written; its change stays.
    run("update sp set xj=11 where txm='b''s'");
    list->Edit();
    list->FieldByName("ppgg").setAsString("大香蕉");
    list->Post();
    // Only ppgg is written, so the other connection's xj of 11 survives; it reads as 11.0 because
    // xj is REAL.
    EXPECT_EQ(scalar("select ppgg||'/'||xj from sp where txm='b''s'"), "大香蕉/11.0");

    // A row the other program deleted is neither written nor deleted, and leaves the result.
    run("delete from sp where txm='a'");
    list->First();
    // Delete of a row that is already gone throws, yet still drops the row from the result, so b's
    // becomes current.
    EXPECT_THROW(list->Delete(), DbError);
    EXPECT_EQ(list->RecordCount(), 1);
    EXPECT_EQ(list->FieldByName("txm").AsString(), "b's");
}

}
