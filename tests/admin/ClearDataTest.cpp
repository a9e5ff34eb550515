/*
 * Clearing data is tested on a database in which every table but danwei gets one extra row, plus a
 * second operator with a right, a second level and goods with stock. A checkbox is ticked by its
 * object name and 清除 is clicked with the question already answered. The parameterised test lists,
 * for each box, the tables it changes and their row counts afterwards, and every other table must
 * keep its count. Other tests tick every box, check that stock clearing keeps goods and their unit
 * cost, and cover nothing ticked, Cancel, Esc, and a failing statement that leaves every table as
 * it was.
 */
#include "ProgramFolderFixture.h"
#include "admin/ClearData.h"
#include "platform/db/DbError.h"
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <map>

namespace {

// A shop with a row in every table, a second operator with a right and a second level.
class ClearDataTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        // Each table gets 'x' in its first column; danwei gets no extra row.
        for (const Schema::TableDef& t : Schema::tables())
            if (t.name != QLatin1String("danwei"))
                exec(QStringLiteral("insert into %1 (%2) values('x')").arg(t.name, t.columns.front().name));
        exec(QStringLiteral("insert into yhsz (yhmc,yhmm) values('收银员','1')"));
        exec(QStringLiteral("insert into quanxian (yh,qx) values('收银员','销售管理')"));
        exec(QStringLiteral("insert into dj (dj,zk) values('金卡',0.9)"));
        // A quantity of 5 at unit cost 2 makes an amount of 10; StockData later expects 0/0/2.
        exec(QStringLiteral("update sp set kcsl=5,kcjg=2,kcje=10"));
        // The dialog is made after the rows exist, so it opens on the filled database.
        dialog = std::make_unique<TFqingkong1>();
        dialog->show();
    }
    void TearDown() override
    {
        // The dialog is destroyed before the base class tears down the folder under it.
        dialog.reset();
        ProgramFolderFixture::TearDown();
    }
    std::map<QString, int> rowCounts()
    {
        std::map<QString, int> counts;
        for (const Schema::TableDef& t : Schema::tables())
            counts[t.name] = count(t.name);
        return counts;
    }
    // findChild by object name lets GroupCase name each box as a plain string.
    void tick(const char* box) { QTest::mouseClick(dialog->findChild<QCheckBox*>(QLatin1String(box)), Qt::LeftButton); }
    // 清除, the question that follows answered OK.
    void clickClear()
    {
        // Assigning replaces any queued answers, so only this OK answers the question.
        user.answers = {ui::Answer::Ok};
        QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
    }

    std::unique_ptr<TFqingkong1> dialog;
};

struct GroupCase {
    const char* box;
    std::map<QString, int> after;   // the tables the group changes and their row counts after
};

// Makes gtest print the box name when a parameter is reported.
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.box; }

class ClearGroupTest : public ClearDataTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(ClearGroupTest, EmptiesItsTablesKeepsTheSeedRowsAndLeavesTheRest)
{
    // The expectation starts from the current counts, and only the listed tables are overridden.
    std::map<QString, int> expected = rowCounts();
    for (const auto& [table, rows] : GetParam().after)
        expected[table] = rows;
    tick(GetParam().box);
    clickClear();
    EXPECT_EQ(rowCounts(), expected);
    EXPECT_EQ(user.last().text, QStringLiteral("数据清除完毕！"));
    EXPECT_EQ(user.last().caption, QStringLiteral("提示"));
    EXPECT_EQ(user.last().icon, ui::Icon::Information);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

// For CB1 only the administrator and its nine rights stay. The name generator makes each case's
// name its box, such as CB1.
INSTANTIATE_TEST_SUITE_P(
    Groups, ClearGroupTest,
    ::testing::Values(
        GroupCase{"CB1", {{"ghs", 0}, {"yg", 0}, {"sp", 0}, {"lb", 0}, {"dw", 0}, {"rklx", 0}, {"cklx", 0}, {"szxm", 0},
                          {"yhsz", 1}, {"quanxian", 9}}},
        GroupCase{"CB0", {{"kh", 1}, {"dj", 1}, {"zp", 0}, {"duihuan", 0}}},
        GroupCase{"CB2", {{"cgfx", 0}, {"cgtj1", 0}}},
        GroupCase{"CB3", {{"xsglz", 0}, {"xsglc", 0}, {"xsfx", 0}, {"xstj1", 0}, {"xstj2", 0}}},
        GroupCase{"CB4", {{"rkfx", 0}, {"ckfx", 0}}},
        GroupCase{"CB5", {{"yffx", 0}, {"ysfx", 0}, {"fkfx", 0}, {"skfx", 0}, {"szfx", 0}}}),
    [](const auto& p) { return std::string(p.param.box); });

TEST_F(ClearDataTest, EverythingTickedLeavesExactlyTheSeedRows)
{
    // Customer 0 is given points and a level, so the test shows the seed customer is reset, not
    // merely kept.
    exec(QStringLiteral("update kh set zjf=12,zxf=345,dj='金卡',zk=0.9 where bm='0'"));
    for (const char* box : {"CB1", "CB0", "CB2", "CB3", "CB4", "CB5"})
        tick(box);
    clickClear();
    for (const Schema::TableDef& t : Schema::tables()) {
        // Tables quanxian keeps 9 rows, danwei, yhsz, dj and kh keep one each, and every other
        // table is left empty.
        const int seed = t.name == QLatin1String("quanxian") ? 9
                       : QStringList{"danwei", "yhsz", "dj", "kh"}.contains(t.name) ? 1 : 0;
        EXPECT_EQ(count(t.name), seed) << t.name.toStdString();
    }
    EXPECT_EQ(scalar("select yhmc from yhsz"), Schema::Administrator);
    EXPECT_EQ(count("quanxian", "yh<>'系统管理员'"), 0);
    EXPECT_EQ(scalar("select dj from dj"), Schema::WalkInLevel);
    // Since || with a null gives null, the empty slots show that those fields hold empty text.
    EXPECT_EQ(scalar("select bm||'/'||mc||'/'||xb||'/'||dj||'/'||zk||'/'||zjf||'/'||zxf||'/'||kkrq||'/'||ztbj from kh"),
              QStringLiteral("0/无卡顾客//无卡顾客/1.0/0.0/0.0//可用"));
}

TEST_F(ClearDataTest, StockDataKeepsTheGoodsWithNoStockButTheirUnitCost)
{
    tick("CB4");
    clickClear();
    EXPECT_EQ(count("sp"), 1);
    // The quantity and amount are zeroed, but the unit cost of 2 is kept.
    EXPECT_EQ(scalar("select kcsl||'/'||kcje||'/'||kcjg from sp"), QStringLiteral("0.0/0.0/2.0"));
}

TEST_F(ClearDataTest, NothingTickedStillReportsDone)
{
    const auto before = rowCounts();
    clickClear();
    EXPECT_EQ(rowCounts(), before);
    EXPECT_EQ(user.texts(), QStringList({QStringLiteral("确定要清除所选数据么？"), QStringLiteral("数据清除完毕！")}));
}

// Enter on 清除 asks first, and the question's own default, 取消, keeps every row and the
// dialog open for another choice.
TEST_F(ClearDataTest, AsksFirstAndCancelRemovesNothing)
{
    for (const char* box : {"CB1", "CB0", "CB2", "CB3", "CB4", "CB5"})
        tick(box);
    const auto before = rowCounts();
    user.answers = {ui::Answer::Cancel};
    dialog->BitBtn1->setFocus();
    // Return on the focused button starts the clear as a click would.
    QTest::keyClick(dialog->BitBtn1, Qt::Key_Return);
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.last().text, QStringLiteral("确定要清除所选数据么？"));
    EXPECT_EQ(user.last().caption, QStringLiteral("提示"));
    EXPECT_EQ(user.last().icon, ui::Icon::Question);
    EXPECT_EQ(user.last().buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(rowCounts(), before);
    // The stock figures are untouched as well as the row counts.
    EXPECT_EQ(scalar("select kcsl||'/'||kcje from sp"), QStringLiteral("5.0/10.0"));
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ClearDataTest, AFailingStatementLeavesEveryTableAsItWas)
{
    // The trigger aborts any delete on xstj2, a table of CB3, so the clear fails partway; deletes
    // already done in other tables must be undone.
    exec(QStringLiteral("create trigger kept before delete on xstj2 begin select raise(abort, 'kept'); end"));
    const auto before = rowCounts();
    for (const char* box : {"CB1", "CB0", "CB2", "CB3"})
        tick(box);
    user.answers = {ui::Answer::Ok};
    // Called directly so that the DbError reaches this test instead of the event dispatch.
    EXPECT_THROW(dialog->BitBtn1Click(), DbError);
    EXPECT_EQ(rowCounts(), before);
    // No completion message follows the question.
    EXPECT_EQ(user.texts(), QStringList{QStringLiteral("确定要清除所选数据么？")});
}

TEST_F(ClearDataTest, EscCancels)
{
    tick("CB1");
    // Escape on a checkbox rejects the dialog, and the ticked group is not cleared.
    QTest::keyClick(dialog->CB1, Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(count("ghs"), 1);
}

}
