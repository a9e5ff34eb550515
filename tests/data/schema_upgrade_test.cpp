/*
 * Puts the shop file back in its older index layout, then checks what connecting through
 * DM1->DataModuleCreate does to it. When each ticket and bill number is distinct, the plain dh
 * indexes of the three numbered tables become unique, and xsglc gains an index on dh and bj. When
 * a number is stored twice, the plain index stays, no message is shown and both rows survive,
 * while the xsglc index is still added.
 */
#include "ProgramFolderFixture.h"
#include "platform/db/DbError.h"

namespace {

// Shop files as an earlier version left them: plain indexes on the ticket and bill numbers,
// none on a ticket's lines by mark.
class SchemaUpgradeTest : public ProgramFolderFixture {
protected:
    static inline const QStringList Numbered = {"xsglz", "yffx", "ysfx"};

    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        for (const QString& table : Numbered) {
            // Dropping the index first lets a plain one be created under the same name that
            // indexSql reads back later.
            exec("drop index ix_" + table + "_dh");
            exec("create index ix_" + table + "_dh on " + table + " (dh)");
        }
        exec("drop index ix_xsglc_dh_bj");
    }
    QString indexSql(const QString& name) { return scalar("select sql from sqlite_master where name='" + name + "'"); }
    void store(const QString& table, const QString& dh) { exec("insert into " + table + " (dh) values ('" + dh + "')"); }
};

TEST_F(SchemaUpgradeTest, ConnectingMakesTicketAndBillNumbersUniqueAndIndexesTicketLinesByMark)
{
    for (const QString& table : Numbered)
        store(table, "XS202603070001");
    ASSERT_TRUE(DM1->DataModuleCreate());
    // The query plan naming this index shows that it exists and serves a lookup by number and
    // mark.
    EXPECT_TRUE(rows("explain query plan select * from xsglc where dh='XS202603070001' and bj='dz'").join(' ').contains("ix_xsglc_dh_bj"));
    for (const QString& table : Numbered) {
        EXPECT_TRUE(indexSql("ix_" + table + "_dh").startsWith("CREATE UNIQUE INDEX")) << table.toStdString();
        // A second row with the same number must now be refused, while a new number is still
        // stored.
        EXPECT_THROW(store(table, "XS202603070001"), DbError) << table.toStdString();
        store(table, "XS202603070002");
        EXPECT_EQ(count(table), 2);
    }
}

TEST_F(SchemaUpgradeTest, AFileHoldingANumberTwiceStillOpensWithItsPlainIndex)
{
    for (const QString& table : Numbered) {
        store(table, "YS202603070001");
        store(table, "YS202603070001");
    }
    ASSERT_TRUE(DM1->DataModuleCreate());
    EXPECT_TRUE(user.messages.empty());
    for (const QString& table : Numbered) {
        // The exact text SetUp wrote shows that the index was left untouched rather than rebuilt
        // as unique.
        EXPECT_EQ(indexSql("ix_" + table + "_dh"), "CREATE INDEX ix_" + table + "_dh on " + table + " (dh)");
        EXPECT_EQ(count(table, "dh='YS202603070001'"), 2);
    }
    EXPECT_FALSE(indexSql("ix_xsglc_dh_bj").isEmpty());
}

}
