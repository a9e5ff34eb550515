#include "db_fixture.h"
#include <sqlcipher/sqlite3.h>

namespace {

// A value as the engine or the query holds it: its kind and its exact value.
QString typed(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    if (v.typeId() == QMetaType::Double)
        return QStringLiteral("real ") + QString::number(v.toDouble(), 'g', 17);
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        return QStringLiteral("int ") + QString::number(v.toLongLong());
    return QStringLiteral("text ") + v.toString();
}

class SummedQueryTest : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        // Keys of every kind and order the engine knows: NULL, numbers, texts that begin one
        // another, one with a zero byte, upper before lower case; values whole, fractional,
        // NULL and text.
        exec("CREATE TABLE t (k1, k2 TEXT, v1 REAL, v2, v3)");
        exec("insert into t values ('a', 'x', 1.5, 1, '2')");
        exec("insert into t values ('a', 'x', 0.1, 2, NULL)");
        exec("insert into t values ('a', 'y', 0.2, NULL, 'x')");
        exec("insert into t values ('ab', NULL, 0.3, 3, NULL)");
        exec("insert into t values ('a'||char(0)||'b', 'x', -1, 4, NULL)");
        exec("insert into t values (NULL, 'x', 2, 5, NULL)");
        exec("insert into t values (NULL, NULL, NULL, NULL, NULL)");
        exec("insert into t values (10, 'x', 1, 6, NULL)");
        exec("insert into t values (10, 'x', 1, 7, NULL)");
        exec("insert into t values (9, 'x', 1, 8, NULL)");
        exec("insert into t values (-2.5, 'x', 1, 9, NULL)");
        exec("insert into t values ('10', 'x', 1, 10, NULL)");
        exec("insert into t values ('B', '', 0.7, 11, NULL)");
        exec("insert into t values ('a', 'x', 0.2, 12, '1.25')");
        exec("insert into t values (cast('ab' as blob), 'x', 1, 13, NULL)");
    }
    // Every row of what the engine itself answers, each value typed.
    QStringList engine(const QString& sql)
    {
        QStringList out;
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(conn.handle(), sql.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK) << sql.toStdString();
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList cells;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_NULL: cells << typed({}); break;
                case SQLITE_INTEGER: cells << typed(QVariant::fromValue<qint64>(sqlite3_column_int64(st, c))); break;
                case SQLITE_FLOAT: cells << typed(sqlite3_column_double(st, c)); break;
                default:
                    cells << typed(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_blob(st, c)),
                                                     sqlite3_column_bytes(st, c)));
                }
            out << cells.join(QStringLiteral(" | "));
        }
        sqlite3_finalize(st);
        return out;
    }
    static QStringList held(Query& q)
    {
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList cells;
            for (int c = 0; c < q.FieldCount(); ++c)
                cells << typed(q.Fields(c).Value());
            out << cells.join(QStringLiteral(" | "));
        }
        return out;
    }
};

TEST_F(SummedQueryTest, GroupsAndSumsAsTheEnginesGroupByAndOrderBy)
{
    struct Case {
        const char* rows;      // the rows, summed by their first `keys` columns
        int keys;
        const char* grouped;   // the engine's own statement of the same
    };
    const Case cases[] = {
        {"select k1,v1,v2,v3 from t", 1, "select k1,sum(v1),sum(v2),sum(v3) from t group by k1 order by k1"},
        {"select k1,k2,v1 as a,v2 as b from t", 2, "select k1,k2,sum(v1),sum(v2) from t group by k1,k2 order by k1,k2"},
        {"select k2,k1,v2 from t where v1>0", 2, "select k2,k1,sum(v2) from t where v1>0 group by k2,k1 order by k2,k1"},
        {"select k2 as g,v1*v2 as p from t where k1 like '%%'", 1,
         "select k2 as g,sum(v1*v2) as p from t where k1 like '%%' group by k2 order by k2"},
        {"select k1,v1 from t where v1>100", 1, "select k1,sum(v1) from t where v1>100 group by k1 order by k1"},
    };
    for (const Case& c : cases) {
        Query q(&conn);
        q.SQL.setText(QString::fromUtf8(c.rows));
        q.OpenSummed(c.keys);
        EXPECT_EQ(held(q).join('\n').toStdString(), engine(QString::fromUtf8(c.grouped)).join('\n').toStdString()) << c.rows;
    }
    // The columns keep their names; the result is not a table's rows to write back.
    Query q(&conn);
    q.SQL.setText("select k2 as g,v1*v2 as p from t");
    q.OpenSummed(1);
    EXPECT_EQ(q.fieldName(1), "p");
    EXPECT_EQ(q.FieldByName("G").AsString(), "");
    EXPECT_THROW(q.Edit(), DbError);
}

TEST_F(SummedQueryTest, AWholeNumberSumThatOverflowsFailsAsTheEnginesSum)
{
    exec("insert into t values ('big', 'x', 1, 9223372036854775807, NULL)");
    exec("insert into t values ('big', 'x', 1, 1, NULL)");
    Query q(&conn);
    q.SQL.setText("select k1,v2 from t");
    EXPECT_THROW(q.OpenSummed(1), DbError);
    EXPECT_FALSE(q.Active());
}

// A rollback reads the query again as it was opened: still summed.
TEST_F(SummedQueryTest, ARollbackReadsTheSumsAgain)
{
    Query q(&conn);
    q.SQL.setText("select k2,v2 from t");
    conn.BeginTrans();
    q.OpenSummed(1);
    const QStringList before = held(q);
    exec("insert into t values ('z', 'new', 1, 1, NULL)");
    conn.RollbackTrans();
    EXPECT_EQ(held(q), before);
    EXPECT_EQ(q.RecordCount(), 4);
}

// A part match on an empty text keeps exactly the filled values, also where it is asked in other
// spellings; where "x is not null" would answer otherwise (negated, with an escape character,
// inside an expression, as a value, a literal that only reads like one) it keeps its meaning.
TEST_F(SummedQueryTest, AnEmptyPartMatchKeepsEveryFilledValue)
{
    const char* conditions[] = {
        "where k1 like '%%'",
        "where k2 like'%' and k1 LIKE '%%%'",
        "where v3 like '%%' or k1 like '%%'",
        "where (k2 like '%%') and v2 like '%%'",
        "where k2 not like '%%'",
        "where not k2 like '%%'",
        "where not (k1 like '%%' and k2 like '%%')",
        "where (k2 like '%%') is null",
        "where k2 like '%%' escape '!'",
        "where (k1||k2) like '%%'",
        "where k2 like '%%' || 'x'",
        "where case when k2 like '%%' then 0 else 1 end",
        "where 'k2 like ''%%''' = 'k2 like ''%%''' and k2 like '%x%'",
    };
    for (const char* where : conditions) {
        Query q(&conn);
        q.SQL.setText(QStringLiteral("select k1,v2,k2 like '%%' as m from t ") + QString::fromUtf8(where));
        q.OpenSummed(1);
        const QStringList want = engine(QStringLiteral("select k1,sum(v2),sum(k2 like '%%') as m from t ") + QString::fromUtf8(where) +
                                        " group by k1 order by k1");
        EXPECT_EQ(held(q).join('\n').toStdString(), want.join('\n').toStdString()) << where;
    }
}

}
