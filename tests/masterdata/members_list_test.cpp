/*
 * Tests the member list TFkh1 that MembersFixture opens: the query it opens with, its columns and
 * menu, deleting, the two card-state marks, printing, importing and exporting. Each test adds kh
 * rows with addMember, opens the list and acts through its tool buttons, grid or popup menu items.
 * It then checks the messages in order, the kh rows in the file, the rows of DM1->AQkh1 and the
 * count in status panel 1. Any dialog a button opens is answered by steps handed over beforehand
 * through inDialog or capturePreview.
 */
#include "members_fixture.h"
#include "OtherProgram.h"
#include "masterdata/Import.h"
#include "platform/excel/Excel.h"
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>

namespace {

class MemberList : public MembersFixture {
protected:
    // Reads the foreground color the grid model gives column 0 of row; an invalid color means the
    // row has no color of its own.
    QColor fontOfRow(int row) { return list->DBGrid1->model()->index(row, 0).data(Qt::ForegroundRole).value<QColor>(); }
};

TEST_F(MemberList, OpensOnEveryMemberWithItsCountAndColumns)
{
    addMember("1", "甲");
    addMember("2", "乙");
    openMembers();
    EXPECT_EQ(list->windowTitle(), "会员资料");
    EXPECT_EQ(list->StatusBar1->panelText(0), "记录数：");
    // A new shop holds the walk-in customer before any member is added.
    EXPECT_EQ(shownNames(), QStringList({"无卡顾客", "甲", "乙"}));
    EXPECT_EQ(list->StatusBar1->panelText(1), "3");
    EXPECT_EQ(list->StatusBar1->panelText(2), "");
    // The list opens on every kh row, in id order.
    EXPECT_EQ(DM1->AQkh1->SQL.Text(), "SELECT * FROM kh\norder by id");
    QStringList titles;
    for (int c = 0; c < list->DBGrid1->columnCount(); ++c)
        titles << list->DBGrid1->Columns(c).Title;
    EXPECT_EQ(titles.join(' '), "会员卡号 会员姓名 性别 会员等级 会员折扣 总积分 总消费 证件编码 邮政编码 出生日期 联系方式 联系地址 备注 开卡日期 可用标记");
    QStringList items;
    for (QAction* a : list->PopupMenu1->actions())
        items << a->objectName() + ":" + a->text();
    EXPECT_EQ(items, QStringList({"N2:删除", "N3:改标记：不可用", "N4:改标记：可用"}));
    // Escape in the grid closes the list and closes the shared member query with it.
    QTest::keyClick(list->DBGrid1, Qt::Key_Escape);
    EXPECT_TRUE(list.isNull() || !list->isVisible());
    EXPECT_FALSE(DM1->AQkh1->Active());
}

TEST_F(MemberList, TheWalkInCustomerStaysAndAnotherMemberWithCardZeroGoes)
{
    addMember("0", "张三");
    addMember("5", "李四");
    openMembers();
    DM1->AQkh1->First();
    // The first row is the walk-in customer, so SB66 refuses it without asking.
    QTest::mouseClick(list->SB66, Qt::LeftButton);
    DM1->AQkh1->Next();
    // The first question about 张三 is answered Cancel and the second, asked through N2, is answered
    // Ok.
    user.answers = {ui::Answer::Cancel, ui::Answer::Ok};
    QTest::mouseClick(list->SB66, Qt::LeftButton);
    list->N2->trigger();
    expectMessages({{"不可删除“无卡顾客”！", "警告"}, {"确定要删除此会员么？", "提示"}, {"确定要删除此会员么？", "提示"}});
    // 张三 is deleted even though its card is 0, so the refusal goes by the walk-in row and not by
    // card 0 alone.
    EXPECT_EQ(scalar("select group_concat(mc, ' ') from (select * from kh order by id)"), "无卡顾客 李四");
    EXPECT_EQ(list->StatusBar1->panelText(1), "2");
}

// Another program renamed the member shown into the walk-in customer after the list read it:
// the row is judged as the file holds it, and the walk-in customer stays.
TEST_F(MemberList, TheWalkInCustomerStaysWhenAnotherProgramRenamedTheShownRowToIt)
{
    addMember("7", "张三");
    addMember("5", "李四");
    openMembers();
    DM1->AQkh1->First();
    DM1->AQkh1->Next();
    // Renames row 7 in the file only; the list still holds the name it read before.
    OtherProgram().exec("update kh set mc='无卡顾客' where bm='7'");
    QTest::mouseClick(list->SB66, Qt::LeftButton);   // refused before any question
    expectMessages({{"不可删除“无卡顾客”！", "警告"}});
    EXPECT_EQ(scalar("select group_concat(bm||':'||mc, ' ') from (select * from kh order by id)"), "0:无卡顾客 7:无卡顾客 5:李四");
    // After the refusal the list shows both rows as the file now holds them.
    EXPECT_EQ(shownNames(), QStringList({"无卡顾客", "无卡顾客", "李四"}));
    EXPECT_EQ(list->StatusBar1->panelText(1), "3");
}

TEST_F(MemberList, ListGuardsRefuseAClosedOrEmptyQuery)
{
    openMembers();
    // The open but empty list gets a separate no-data warning for delete, modify and print.
    queryNobody();
    QTest::mouseClick(list->SB66, Qt::LeftButton);
    QTest::mouseClick(list->SB55, Qt::LeftButton);
    QTest::mouseClick(list->SB88, Qt::LeftButton);
    DM1->AQkh1->Close();   // as when the birthday reminder closed the shared query
    // With the query closed, each of these six buttons gives the same warning and opens nothing.
    for (QToolButton* b : {list->SB33, list->SB44, list->SB55, list->SB66, list->SB88, list->SB99})
        QTest::mouseClick(b, Qt::LeftButton);
    const QString closed = "数据表未打开，请先查询！";
    expectMessages({{"没有数据可删除，请先查询！", "警告"}, {"没有数据可修改，请先查询！", "警告"}, {"没有数据可打印，请先查询！", "警告"},
                    {closed, "警告"}, {closed, "警告"}, {closed, "警告"}, {closed, "警告"}, {closed, "警告"}, {closed, "警告"}});
    EXPECT_EQ(user.modalClasses, std::vector<QString>{"TFcxkh1"});   // only the search that emptied the list
}

TEST_F(MemberList, MarksChangeOnlyTheCardStateForAnyOperatorAndUnusableRowsAreRed)
{
    // An operator who is not the administrator may still change the marks.
    LoggedIn::operatorName = "收银员";
    openMembers();
    queryNobody();
    // N3 on an empty list and N4 on a closed query are refused before any rows exist.
    list->N3->trigger();
    DM1->AQkh1->Close();
    list->N4->trigger();
    addMember("1", "甲", {{"ztbj", "可用"}, {"kkrq", "2020-01-01"}});
    addMember("2", "乙", {{"ztbj", "可用"}});
    query([](TFcxkh1*) {});   // every member again

    DM1->AQkh1->First();
    DM1->AQkh1->Next();
    // The first N3 marks 甲 不可用; the second finds it already marked and is refused.
    list->N3->trigger();
    list->N3->trigger();
    EXPECT_EQ(count("kh", "bm='1' and ztbj='不可用'"), 1);
    EXPECT_FALSE(fontOfRow(0).isValid());
    // Only the 不可用 row is drawn red.
    EXPECT_EQ(fontOfRow(1), QColor(255, 0, 0));
    EXPECT_FALSE(fontOfRow(2).isValid());
    // N4 restores 可用, and the second N4 is refused.
    list->N4->trigger();
    list->N4->trigger();
    expectMessages({{"没有会员可修改！", "警告"}, {"数据表未打开，请先查询！", "警告"},
                    {"“不可用”标记，无须修改！", "警告"}, {"“可用”标记，无须修改！", "警告"}});
    // Neither mark touches kkrq: 甲 keeps 2020-01-01.
    EXPECT_EQ(scalar("select group_concat(mc||':'||ztbj||':'||ifnull(kkrq,''), ' ') from kh"), "无卡顾客:可用: 甲:可用:2020-01-01 乙:可用:");
    EXPECT_FALSE(fontOfRow(1).isValid());
}

TEST_F(MemberList, PrintsTheShownMembersOnTheMemberForm)
{
    exec("update danwei set mcdy='测试店'");
    DM1->ATdanwei1->Close();   // the print opens it again
    addMember("1", "甲", {{"xb", "男"}, {"dj", "金卡"}, {"zk", "0.9"}, {"lxdh", "138"}});
    addMember("2", "乙", {{"xb", "女"}, {"dj", "无卡顾客"}, {"zk", "1"}});
    openMembers();
    // The print follows the list's current sort, so bm DESC prints 2, then 1, then 0.
    DM1->AQkh1->setSort("bm DESC");
    capturePreview();
    QTest::mouseClick(list->SB88, Qt::LeftButton);
    ASSERT_EQ(pages.size(), 1u);
    // The title comes from mcdy, followed by a header and then one line per shown member in the
    // list's order.
    EXPECT_EQ(pages[0].rows(), QStringList({"测试店会员信息表", "卡号 姓名 性别 等级 折扣 联系方式", "2 乙 女 无卡顾客 1",
                                            "1 甲 男 金卡 0.9 138", "0 无卡顾客 无卡顾客 1", "（1"}));
    EXPECT_EQ(Fdykh1->QuickRep1->ReportTitle, "打印预览");
}

TEST_F(MemberList, ImportAddsTheNewCardsAndCountsTheList)
{
    addMember("0002", "已有会员");
    openMembers();
    const QString sheet = QDir(QStringLiteral(TESTS_DIR)).filePath("fixtures/members.xls");
    inDialog<TFdr1>([&](TFdr1* d) {
        EXPECT_EQ(d->windowTitle(), "导入会员资料");
        EXPECT_EQ(d->ST->text(), "kh");
        d->Edit2->setText(sheet);
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    QTest::mouseClick(list->SB33, Qt::LeftButton);
    EXPECT_EQ(user.last().text, "批量导入成功!");
    // The new cards 0001 and 0003 are added after the existing rows, and 0002 is not added again.
    EXPECT_EQ(scalar("select group_concat(bm, ' ') from (select * from kh order by id)"), "0 0002 0001 0003");
    EXPECT_EQ(list->StatusBar1->panelText(1), "4");
}

TEST_F(MemberList, ExportHandsTheGridToTheSpreadsheet)
{
    // Reports a spreadsheet program as installed so that the export goes ahead; the check is reset
    // once the export has run.
    excel::setInstalledCheck([] { return true; });
    addMember("0012", "甲");
    openMembers();
    QTest::mouseClick(list->SB99, Qt::LeftButton);
    excel::setInstalledCheck(nullptr);
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(" | ").toStdString();
    ASSERT_EQ(user.shellOpened.size(), 1u);
    // The export is handed to the shell as an .xlsx file and is removed afterwards.
    EXPECT_TRUE(user.shellOpened[0].toLocalFile().endsWith(".xlsx"));
    QFile::remove(user.shellOpened[0].toLocalFile());
}

}
