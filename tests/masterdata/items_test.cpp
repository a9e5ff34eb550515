/*
 * Tests the 收支项目 picker TFszxm1 and its add dialog TFtjszxm1. runPicker shows the picker with
 * receiver pointing at callerField, so a chosen item is written there; each dialog's actions are
 * queued with nextDialog before the picker is shown, and checks then read the szxm table and the
 * scripted user's messages.
 */
#include "EntryKindFixture.h"
#include "common/ModalUse.h"
#include "masterdata/IncomeItem.h"
#include <QComboBox>

namespace {

class ItemsTest : public EntryKindFixture {
protected:
    void runPicker()
    {
        showDialog(Fszxm1, nullptr, [this](TFszxm1* p) { p->receiver = &callerField; });
    }
    // Every szxm row as lb:xm, joined with '|'.
    QString items() { return column(QStringLiteral("select group_concat(lb||':'||xm,'|') from szxm")); }
};

TEST_F(ItemsTest, AnItemIsUniqueWithinItsCategoryAndTheCategoryStaysForTheNext)
{
    nextDialog<TFszxm1>([](TFszxm1* picker) {
        EXPECT_EQ(picker->windowTitle(), QStringLiteral("收支项目设置"));
        QTest::mouseClick(picker->xin, Qt::LeftButton);
    });
    nextDialog<TFtjszxm1>([](TFtjszxm1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("新增收支项目"));
        EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("收入"));
        EXPECT_TRUE(d->Edit1->hasFocus());
        // The name is saved trimmed under 收入; the field empties while the category stays for the
        // next entry.
        enter(d->Edit1, QStringLiteral(" 房租 "));
        EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("收入"));
        EXPECT_EQ(d->Edit1->text(), QString());
        // The same name in the same category is refused as a repeat, and the text stays for
        // correcting.
        enter(d->Edit1, QStringLiteral("房租"));
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("房租"));   // refused, kept
        // Under index 1, 支出, the same name is accepted: Enter in the category moves focus to
        // Edit1, and Enter there saves.
        d->ComboBox1->setCurrentIndex(1);
        QTest::keyClick(d->ComboBox1, Qt::Key_Return);
        EXPECT_TRUE(d->Edit1->hasFocus());
        QTest::keyClick(d->Edit1, Qt::Key_Return);
        // An empty name is refused, and then a blank category is refused, in that order.
        enter(d->Edit1, QString());
        d->ComboBox1->setEditText(QStringLiteral(" "));
        enter(d->Edit1, QStringLiteral("水电"));
        QTest::keyClick(d, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    });
    runPicker();
    EXPECT_EQ(user.texts(), QStringList({"项目不可重复！", "项目不可为空！", "类别不可为空！"}));
    EXPECT_EQ(user.messages[0].caption, QStringLiteral("警告"));
    EXPECT_EQ(user.messages[1].caption, QStringLiteral("提示"));
    EXPECT_EQ(items(), QStringLiteral("收入:房租|支出:房租"));
}

TEST_F(ItemsTest, ChoosingWritesOnlyTheItemName)
{
    exec(QStringLiteral("insert into szxm(lb,xm) values('支出','工资')"));
    nextDialog<TFszxm1>([](TFszxm1* picker) {
        EXPECT_EQ(picker->DBGrid1->Columns(0).Title, QStringLiteral("类别"));
        EXPECT_EQ(picker->DBGrid1->Columns(1).Title, QStringLiteral("收支项目"));
        // A double click chooses; callerField receives only xm, not the category.
        emit picker->DBGrid1->DblClick();
    });
    runPicker();
    EXPECT_EQ(callerField.text(), QStringLiteral("工资"));
}

TEST_F(ItemsTest, AnEmptyListRefusesChoosingAndDeletingWithItsOwnWords)
{
    nextDialog<TFszxm1>([](TFszxm1* picker) {
        QTest::mouseClick(picker->xuan, Qt::LeftButton);
        QTest::mouseClick(picker->chu, Qt::LeftButton);
    });
    runPicker();
    EXPECT_EQ(user.texts(), QStringList({"没有项目可选择！", "没有项目可删除！"}));
    exec(QStringLiteral("insert into szxm(lb,xm) values('收入','利息')"));
    user.messages.clear();
    // With one row, deleting asks first; the Ok answer confirms it and empties szxm.
    nextDialog<TFszxm1>([](TFszxm1* picker) { QTest::mouseClick(picker->chu, Qt::LeftButton); });
    user.answers = {ui::Answer::Ok};
    runPicker();
    EXPECT_EQ(user.texts(), QStringList({"确定要删除此项目么？"}));
    EXPECT_EQ(count(QStringLiteral("szxm")), 0);
}

}
