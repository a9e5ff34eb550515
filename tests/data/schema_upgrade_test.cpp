#include "ProgramFolderFixture.h"
#include "platform/db/DbError.h"

namespace {

// A shop file as an earlier version left it: one plain index on the ticket numbers, none on a
// ticket's lines by mark.
class SchemaUpgradeTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        exec("drop index ix_xsglz_dh");
        exec("create index ix_xsglz_dh on xsglz (dh)");
        exec("drop index ix_xsglc_dh_bj");
    }
    QString indexSql(const QString& name) { return scalar("select sql from sqlite_master where name='" + name + "'"); }
    void addHeader(const QString& dh) { exec("insert into xsglz (shbj, dh) values ('已审核', '" + dh + "')"); }
};

TEST_F(SchemaUpgradeTest, ConnectingMakesTicketNumbersUniqueAndIndexesTicketLinesByMark)
{
    addHeader("XS202603070001");
    ASSERT_TRUE(DM1->DataModuleCreate());
    EXPECT_TRUE(indexSql("ix_xsglz_dh").startsWith("CREATE UNIQUE INDEX"));
    EXPECT_TRUE(rows("explain query plan select * from xsglc where dh='XS202603070001' and bj='dz'").join(' ').contains("ix_xsglc_dh_bj"));
    EXPECT_THROW(addHeader("XS202603070001"), DbError);
    addHeader("XS202603070002");
    EXPECT_EQ(count("xsglz"), 2);
}

TEST_F(SchemaUpgradeTest, AFileHoldingANumberTwiceStillOpensWithItsPlainIndex)
{
    addHeader("XS202603070001");
    addHeader("XS202603070001");
    ASSERT_TRUE(DM1->DataModuleCreate());
    EXPECT_TRUE(user.messages.empty());
    EXPECT_EQ(indexSql("ix_xsglz_dh"), "CREATE INDEX ix_xsglz_dh on xsglz (dh)");
    EXPECT_EQ(count("xsglz", "dh='XS202603070001'"), 2);
    EXPECT_FALSE(indexSql("ix_xsglc_dh_bj").isEmpty());
}

}
