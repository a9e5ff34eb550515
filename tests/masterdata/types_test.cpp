/*
 * Tests the two type pickers: TFrklx1, titled for stock-in types and stored in rklx, and TFcklx1,
 * stored in cklx. Each test queues the dialogs it expects with nextDialog, opens the picker with
 * runPicker, and then checks the fake user's messages, the table rows and callerField. The add
 * dialog TFtjcklx1 serves both pickers. Its title and its target table depend on which picker
 * opened it. Messages are recorded in the order shown, so each expected list follows the order of
 * the actions inside the callbacks.
 */
#include "EntryKindFixture.h"
#include "common/ModalUse.h"
#include "masterdata/InOutType.h"

namespace {

class TypesTest : public EntryKindFixture {
protected:
    // Seeds a row straight into the table, bypassing the dialogs. Sql::quote keeps the name a
    // single SQL literal.
    void addType(const QString& table, const QString& name)
    {
        exec(QStringLiteral("insert into %1(lx) values(%2)").arg(table, Sql::quote(name)));
    }
    // Takes the global by reference so showDialog can create the window into it and leave it null
    // after closing, as the tests check. The picker gets callerField as its receiver before it is
    // shown.
    template <class Picker>
    void runPicker(Picker*& global)
    {
        showDialog(global, nullptr, [this](Picker* p) { p->receiver = &callerField; });
    }
};

TEST_F(TypesTest, AddedTypesAreTrimmedUniqueWithinTheirTableAndEnterSavesEach)
{
    // The same name is seeded in cklx and then accepted in the rklx add dialog, so uniqueness is
    // checked within one table only.
    addType(QStringLiteral("cklx"), QStringLiteral("报损"));
    nextDialog<TFrklx1>([](TFrklx1* picker) {
        EXPECT_EQ(picker->windowTitle(), QStringLiteral("入库类型设置"));
        EXPECT_EQ(picker->DBGrid1->Columns(0).Title, QStringLiteral("入库类型"));
        // Clicking xin runs the queued add-dialog callback while it is modal. Clicking guan then
        // closes the picker.
        QTest::mouseClick(picker->xin, Qt::LeftButton);
        QTest::mouseClick(picker->guan, Qt::LeftButton);
    });
    nextDialog<TFtjcklx1>([](TFtjcklx1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增入库类型"));
        enter(d->Edit1, QStringLiteral("  报损 "));   // the stock-out table's name is free here
        EXPECT_EQ(d->Edit1->text(), QString());
        enter(d->Edit1, QStringLiteral("报损"));
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("报损"));   // a refused name stays
        // Blanks alone are refused as empty, and the dialog stays open.
        enter(d->Edit1, QStringLiteral("  "));
        EXPECT_TRUE(d->isVisible());
    });
    runPicker(Frklx1);
    // The first, trimmed save raises no message. The duplicate and the blank entry raise these
    // two, in that order.
    EXPECT_EQ(user.texts(), QStringList({"类型不可重复！", "类型不可为空！"}));
    EXPECT_EQ(user.messages[0].caption, QStringLiteral("警告"));
    EXPECT_EQ(user.messages[1].caption, QStringLiteral("提示"));
    EXPECT_EQ(user.messages[1].icon, ui::Icon::Information);
    // A single name shows the trimmed save was stored exactly once.
    EXPECT_EQ(column(QStringLiteral("select group_concat(lx,'|') from rklx")), QStringLiteral("报损"));
    EXPECT_EQ(callerField.text(), QString());   // closed without choosing
    EXPECT_EQ(Frklx1, nullptr);
}

TEST_F(TypesTest, TheStockOutWindowAddsToItsOwnTable)
{
    nextDialog<TFcklx1>([](TFcklx1* picker) { QTest::mouseClick(picker->xin, Qt::LeftButton); });
    nextDialog<TFtjcklx1>([](TFtjcklx1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增出库类型"));
        enter(d->Edit1, QStringLiteral("赠送"));
    });
    runPicker(Fcklx1);
    EXPECT_EQ(count(QStringLiteral("cklx"), QStringLiteral("lx='赠送'")), 1);
    EXPECT_EQ(count(QStringLiteral("rklx")), 0);
}

TEST_F(TypesTest, ChoosingWritesTheCurrentTypeIntoTheCallersField)
{
    addType(QStringLiteral("rklx"), QStringLiteral("盘盈"));
    addType(QStringLiteral("rklx"), QStringLiteral("退货"));
    nextDialog<TFrklx1>([](TFrklx1* picker) {
        // Down moves from the first row to the second, so Return chooses 退货.
        QTest::keyClick(picker->DBGrid1, Qt::Key_Down);
        QTest::keyClick(picker->DBGrid1, Qt::Key_Return);
    });
    runPicker(Frklx1);
    EXPECT_EQ(callerField.text(), QStringLiteral("退货"));
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(TypesTest, AnEmptyTableRefusesChoosingAndDeletingAndStaysOpen)
{
    nextDialog<TFcklx1>([](TFcklx1* picker) {
        // With no rows, both xuan and chu warn instead of acting.
        QTest::mouseClick(picker->xuan, Qt::LeftButton);
        QTest::mouseClick(picker->chu, Qt::LeftButton);
        EXPECT_TRUE(picker->isVisible());
    });
    runPicker(Fcklx1);
    EXPECT_EQ(user.texts(), QStringList({"没有类型可选择！", "没有类型可删除！"}));
    for (const auto& m : user.messages)
        EXPECT_EQ(m.caption, QStringLiteral("警告"));
}

TEST_F(TypesTest, DeletingAsksAndOnlyOkDeletesTheCurrentType)
{
    addType(QStringLiteral("rklx"), QStringLiteral("盘盈"));
    addType(QStringLiteral("rklx"), QStringLiteral("退货"));
    // Answers are used in order: the first delete confirmation gets Cancel, the second gets Ok.
    user.answers = {ui::Answer::Cancel, ui::Answer::Ok};
    nextDialog<TFrklx1>([](TFrklx1* picker) {
        QTest::mouseClick(picker->chu, Qt::LeftButton);
        QTest::mouseClick(picker->chu, Qt::LeftButton);
        EXPECT_EQ(picker->DBGrid1->model()->rowCount(), 1);
    });
    runPicker(Frklx1);
    EXPECT_EQ(user.texts(), QStringList({"确定要删除此类型么？", "确定要删除此类型么？"}));
    EXPECT_EQ(user.last().caption, QStringLiteral("提示"));
    EXPECT_EQ(user.last().buttons, ui::Buttons::OkCancel);
    // Only 退货 remains, so the current row when deleting was the first one, 盘盈.
    EXPECT_EQ(column(QStringLiteral("select group_concat(lx,'|') from rklx")), QStringLiteral("退货"));
}

}
