/*
 * Exercises Query over the three fruit rows: a static cursor read by field name or index,
 * client-side sorting, edits, appends and deletes written back to the file, conversion of written
 * text, quoting, named parameters, nested transactions, grid notifications and closing on
 * disconnect. Each test opens its own queries on the shared connection. A result stays as it was
 * read until it is reopened, while exec and scalar see the file directly.
 */
#include "db_fixture.h"
#include <QSignalSpy>

namespace {

class QueryTest : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        addFruit();
    }
    // Rewinds with First and leaves the cursor past the last row, so callers must move it before
    // they read a field again.
    static QStringList column(Query& q, const char* name)
    {
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName(QLatin1String(name)).AsString();
        return out;
    }
};

TEST_F(QueryTest, StaticCursorWalksTheResult)
{
    auto q = open("select*from sp order by id");
    EXPECT_EQ(q->RecordCount(), 3);
    EXPECT_FALSE(q->Eof());
    EXPECT_EQ(q->FieldByName("PPGG").AsString(), "苹果");   // names are case-insensitive
    q->Last();
    EXPECT_EQ(q->Fields(1).AsString(), "c");
    q->Next();
    EXPECT_TRUE(q->Eof());
    q->First();
    q->Prior();
    EXPECT_TRUE(q->Bof());
    EXPECT_EQ(column(*q, "txm"), QStringList({"a", "b", "c"}));
    // Rows written after opening are not seen until the query is opened again.
    exec("insert into sp (txm) values('d')");
    EXPECT_EQ(q->RecordCount(), 3);
    // An unknown field name throws DbError instead of returning an empty field.
    EXPECT_THROW(q->FieldByName("nope"), DbError);
}

TEST_F(QueryTest, SortIsStableTypedAndKeepsTheCurrentRow)
{
    exec("insert into sp (txm,ppgg,xj,kcsl) values('d','梨',100,4)");
    auto q = open("select*from sp order by id");
    // MoveTo is zero-based, so position 1 in id order is b.
    q->MoveTo(1);   // b
    q->setSort("xj ASC");
    EXPECT_EQ(column(*q, "txm"), QStringList({"a", "c", "b", "d"}));   // 9,9,10,100: numbers, not texts
    q->setSort("xj DESC");
    EXPECT_EQ(column(*q, "txm"), QStringList({"d", "b", "a", "c"}));   // equal keys keep their order
    q->MoveTo(1);
    EXPECT_EQ(q->FieldByName("txm").AsString(), "b");
    q->setSort("txm DESC");
    EXPECT_EQ(q->FieldByName("txm").AsString(), "b");                  // the cursor stayed on b
    // An empty sort brings back the order the statement returned, here by id.
    q->setSort("");
    EXPECT_EQ(column(*q, "txm"), QStringList({"a", "b", "c", "d"}));
}

TEST_F(QueryTest, EditPostAndDeleteWriteTheCurrentRow)
{
    auto q = open("select*from sp order by id");
    // With txm DESC the rows run c, b, a, so First lands on c and Next on b.
    q->setSort("txm DESC");
    q->First();   // c
    q->Edit();
    q->FieldByName("ppgg").setAsString("蜜橘");
    q->Post();
    EXPECT_EQ(scalar("select ppgg from sp where txm='c'"), "蜜橘");
    EXPECT_EQ(scalar("select ppgg from sp where txm='a'"), "苹果");
    q->Next();    // b
    // Delete writes to the file at once, with no Post, and also drops the row from the open
    // result.
    q->Delete();
    EXPECT_EQ(scalar("select count(*) from sp"), "2");
    EXPECT_EQ(scalar("select count(*) from sp where txm='b'"), "0");
    EXPECT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(q->FieldByName("txm").AsString(), "a");   // the next row became current
}

TEST_F(QueryTest, AppendedRowStaysInTheOpenResultWithItsId)
{
    auto q = open("select*from sp where txm='b'");
    // The result holds only b, so after Post it holds two rows: b and the appended one.
    q->Append();
    q->FieldByName("txm").setAsString("e");
    q->FieldByName("xj").setAsString("12.30");
    q->Post();
    EXPECT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(q->FieldByName("txm").AsString(), "e");
    // The three fruit rows took ids 1 to 3, so AUTOINCREMENT gives e id 4, and Post reads it back
    // into the open row.
    EXPECT_EQ(q->FieldByName("id").AsInteger(), 4);
    // The text 12.30 is stored as a REAL and reads back in its shortest form, 12.3.
    EXPECT_EQ(q->FieldByName("xj").AsString(), "12.3");
    EXPECT_EQ(scalar("select typeof(xj) from sp where txm='e'"), "real");
}

TEST_F(QueryTest, RowsWithoutIdAndEqualRowsAreTold)
{
    // The two yhsz rows are equal and have no id, so the delete must remove only one of them and
    // leave one row for the edit.
    exec("insert into yhsz values('甲','1')");
    exec("insert into yhsz values('甲','1')");
    auto q = open("select*from yhsz");
    q->Last();
    q->Delete();
    EXPECT_EQ(scalar("select count(*) from yhsz"), "1");
    q->First();
    q->Edit();
    q->FieldByName("yhmm").setAsString("2");
    q->Post();
    EXPECT_EQ(scalar("select yhmm from yhsz"), "2");
}

TEST_F(QueryTest, NullReadsAsEmptyAndZero)
{
    exec("insert into sp (txm) values('n')");
    auto q = open("select*from sp where txm='n'");
    EXPECT_EQ(q->FieldByName("ppgg").AsString(), "");
    // A NULL in the REAL column xj reads as empty text, as integer 0 and as a zero currency.
    EXPECT_EQ(q->FieldByName("xj").AsString(), "");
    EXPECT_EQ(q->FieldByName("xj").AsInteger(), 0);
    EXPECT_EQ(q->FieldByName("xj").AsCurrency().raw(), 0);
    // sum over no rows gives NULL, which prints as 0 when read as a currency.
    auto sum = open("select sum(xj) from sp where txm='none'");
    EXPECT_EQ(sum->Fields(0).AsCurrency().general(), "0");
}

TEST_F(QueryTest, TextIntoNumericColumnIsConvertedOrRefused)
{
    auto q = open("select*from sp where txm='a'");
    q->Edit();
    // The surrounding spaces are trimmed, and 25.00 is stored as the number 25.
    q->FieldByName("xj").setAsString(" 25.00 ");
    q->Post();
    EXPECT_EQ(scalar("select xj from sp where txm='a'"), "25");
    for (const char* bad : {".", "5-", "abc"}) {
        q->Edit();
        // None of these texts reads as a number, so setAsString throws; Cancel leaves edit mode
        // before the next round.
        EXPECT_THROW(q->FieldByName("kcsl").setAsString(QLatin1String(bad)), DbError) << bad;
        q->Cancel();
    }
    // No refused text reached the file, so kcsl keeps its first value, 1.
    EXPECT_EQ(scalar("select kcsl from sp where txm='a'"), "1");
}

// A posting copies fields from one query into another: what lands in the table is exactly what
// writing the field's text would store, in a number column and in a text column.
TEST_F(QueryTest, CopiedFieldStoresWhatItsTextWould)
{
    exec("CREATE TABLE src (id INTEGER PRIMARY KEY, v)");
    exec("insert into src (v) values (3.5),(0.1+0.2),(-0.0),(0.00004),(0.00005),(12345678.123456),"
         "(-987654321.00005),(123456789012.34567),(1e20),(7),(-9007199254740993),(NULL),('  2.5 '),('苹果')");
    auto from = open("select v from src order by id");
    // where 0 opens an empty result with the columns of sp, used only to append rows into.
    auto to = open("select*from sp where 0");
    const auto stored = [this](int id, const char* column) {
        // typeof and quote together show both the storage class and the exact stored value, for
        // example real:3.5.
        return scalar(QStringLiteral("select typeof(%1)||':'||quote(%1) from sp where id=%2").arg(QLatin1String(column)).arg(id));
    };
    for (from->First(); !from->Eof(); from->Next()) {
        const Field value = from->Fields(0);
        // The untyped column v holds numbers, NULL and texts. The padded 2.5 is written into xj as
        // a text that converts; 苹果 is kept out of xj.
        const bool number = value.isNumeric() || value.IsNull() || value.AsString().trimmed() == "2.5";
        to->Append();
        to->FieldByName("ppgg").setAs(value);
        if (number)
            to->FieldByName("xj").setAs(value);
        to->Post();
        // Each value is written twice: once copied with setAs and once through its text. The ids
        // of the two rows are then compared column by column.
        const int copied = to->FieldByName("id").AsInteger();
        to->Append();
        to->FieldByName("ppgg").setAsString(value.AsString());
        if (number)
            to->FieldByName("xj").setAsString(value.AsString());
        to->Post();
        const int written = to->FieldByName("id").AsInteger();
        for (const char* column : {"xj", "ppgg"})
            EXPECT_EQ(stored(copied, column), stored(written, column)) << column << " of " << value.AsString().toStdString();
    }
    from->Last();
    to->Append();
    // setAs into a numeric column refuses a text that is not a number, just as setAsString does.
    EXPECT_THROW(to->FieldByName("xj").setAs(from->Fields(0)), DbError);   // 苹果 is no number
}

TEST_F(QueryTest, QuoteInTextNeverBreaksAStatement)
{
    // The name holds single and double quotes, a semicolon and a comment marker; Sql::quote must
    // keep it a single literal in every statement below.
    const QString name = QStringLiteral("O'Brien's \"shop\"; drop table sp; --");
    exec("insert into sp (txm,ppgg) values(" + Sql::quote(name) + ",'x')");
    EXPECT_EQ(scalar("select ppgg from sp where txm=" + Sql::quote(name)), "x");
    exec("update sp set ppgg=" + Sql::quote(name) + " where txm=" + Sql::quote(name));
    auto q = open("select*from sp where ppgg=" + Sql::quote(name));
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("txm").AsString(), name);
    exec("delete * from sp where txm=" + Sql::quote(name));
    EXPECT_EQ(scalar("select count(*) from sp"), "3");
}

TEST_F(QueryTest, NamedParametersAndDirectExecution)
{
    Query q(&conn);
    q.SQL.Add("insert into yhsz (yhmc,yhmm)");
    q.SQL.Add("values(:yonghuming,:mima)");
    // Named parameters bind the value itself, so the quote inside it needs no escaping.
    q.setParam("yonghuming", "王'五");
    q.setParam("mima", "9");
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 1);
    EXPECT_FALSE(conn.Execute("select * from yhsz where yhmc=" + Sql::quote("王'五"))->Eof());
    EXPECT_TRUE(conn.Execute("select * from yhsz where yhmc='nobody'")->Eof());
    EXPECT_FALSE(conn.Execute("delete from yhsz")->Active());
}

TEST_F(QueryTest, RollbackLeavesNothingWritten)
{
    {
        // Transaction opens the outer level. Leaving its scope without commit rolls back
        // everything done since, including what the inner level committed.
        Transaction t(conn);
        exec("insert into sp (txm) values('x')");
        conn.BeginTrans();   // an inner level
        exec("insert into sp (txm) values('y')");
        conn.CommitTrans();
        auto q = open("select*from sp where txm='a'");
        q->Edit();
        // A Post through a query is also part of the transaction, so it is undone with it.
        q->FieldByName("xj").setAsFloat(1);
        q->Post();
    }   // left without commit
    EXPECT_EQ(scalar("select count(*) from sp"), "3");
    EXPECT_EQ(scalar("select xj from sp where txm='a'"), "9");
    {
        Transaction t(conn);
        exec("insert into sp (txm) values('z')");
        t.commit();
    }
    EXPECT_EQ(scalar("select count(*) from sp"), "4");
}

TEST_F(QueryTest, GridsHearNothingWhileControlsAreDisabled)
{
    auto q = open("select*from sp");
    QSignalSpy resets(q.get(), &Query::layoutReset);
    // DisableControls counts up. layoutReset is held back until EnableControls has been called the
    // same number of times, and then fires once for the reopen.
    q->DisableControls();
    q->DisableControls();
    q->Close();
    q->Open();
    q->EnableControls();
    EXPECT_EQ(resets.count(), 0);
    q->EnableControls();
    EXPECT_EQ(resets.count(), 1);
}

TEST_F(QueryTest, DisconnectClosesOpenQueries)
{
    auto q = open("select*from sp");
    // Closing the connection deactivates the queries opened on it; they can be reopened only once
    // the connection is open again.
    conn.Close();
    EXPECT_FALSE(q->Active());
    EXPECT_THROW(q->Open(), DbError);
    conn.Open();
    q->Open();
    EXPECT_EQ(q->RecordCount(), 3);
}

}
