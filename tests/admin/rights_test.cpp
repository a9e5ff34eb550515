/*
 * Tests the operator-rights editor over a database seeded with one extra operator, O'Neil, who
 * holds two rights. The fixture chooses operators in the combo box by keyboard, reads the ticked
 * checkboxes by object name, and reads stored rights from quanxian in rowid order. Each test
 * clicks BitBtn1, BitBtn2 or BitBtn3. It then checks the messages the scripted user saw, the
 * checkboxes and the stored rows.
 */
#include "OtherProgram.h"
#include "ShownWindowFixture.h"
#include "admin/RightsEditor.h"
#include "platform/db/Sql.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {

// The rights editor over the initial database and one more operator.
class Rights : public ShownWindowFixture<TFquanxian1> {
protected:
    // The doubled quote is SQL's escape, so the stored name is O'Neil and every query the editor
    // builds for it must cope with the apostrophe.
    void seed() override
    {
        exec(QStringLiteral("insert into yhsz (yhmc,yhmm) values('O''Neil','')"));
        // The rows go in this order, and grants() reads them back in rowid order, so
        // FailedGrantKeepsTheOldRights expects exactly this order.
        for (const char* right : {"基本资料", "财务管理"})
            exec(QStringLiteral("insert into quanxian (yh,qx) values('O''Neil','%1')").arg(QString::fromUtf8(right)));
    }
    // Chooses an operator as the user does: from the closed list with the keyboard.
    void choose(const QString& name)
    {
        editor->ComboBox1->setFocus();
        const int target = editor->ComboBox1->findText(name);
        ASSERT_GE(target, 0);
        // Home selects index 0, and each Down press moves one entry further: for a target of 2
        // that is Home plus two Downs.
        QTest::keyClick(editor->ComboBox1, Qt::Key_Home);
        for (int i = 0; i < target; ++i)
            QTest::keyClick(editor->ComboBox1, Qt::Key_Down);
        // A fatal failure here stops only this helper; the calling test goes on.
        ASSERT_EQ(editor->ComboBox1->currentText(), name);
    }
    // Sorting makes the result independent of child order: with CB7 and CB2 checked it is always
    // {"CB2", "CB7"}.
    QStringList ticked() const
    {
        QStringList out;
        for (QCheckBox* cb : editor->findChildren<QCheckBox*>())
            if (cb->isChecked())
                out << cb->objectName();
        out.sort();
        return out;
    }
    // Rowid order is insertion order, which lets a test see the order in which the editor wrote
    // the rights.
    QStringList grants(const QString& op)
    {
        QStringList out;
        auto q = DM1->ADOC1->Execute(QStringLiteral("select qx from quanxian where yh=") + Sql::quote(op) + QStringLiteral(" order by rowid"));
        for (; !q->Eof(); q->Next())
            out << q->Fields(0).AsString();
        return out;
    }

    // A reference to the fixture's pointer, so it follows any reassignment of window.
    TFquanxian1*& editor = window;
};

TEST_F(Rights, ChoosingAnOperatorTicksItsRights)
{
    EXPECT_EQ(editor->CB1->text(), QStringLiteral("系统设置"));
    EXPECT_EQ(editor->CB9->text(), QStringLiteral("显示库存价格"));
    choose(QStringLiteral("O'Neil"));
    EXPECT_EQ(ticked(), (QStringList{"CB2", "CB7"}));
    choose(QStringLiteral("系统管理员"));
    // The administrator holds all nine rights, so every checkbox is ticked.
    EXPECT_EQ(ticked().size(), 9);
}

TEST_F(Rights, GrantingReplacesTheRowsInCheckBoxOrder)
{
    choose(QStringLiteral("O'Neil"));
    // Clearing first leaves only the three boxes ticked below, and they are ticked out of order.
    QTest::mouseClick(editor->BitBtn3, Qt::LeftButton);   // 全否
    EXPECT_TRUE(ticked().isEmpty());
    editor->CB9->setChecked(true);
    editor->CB3->setChecked(true);
    editor->CB4->setChecked(true);
    QTest::mouseClick(editor->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(user.texts(), QStringList{QStringLiteral("权限设置成功！")});
    EXPECT_EQ(user.last().caption, QStringLiteral("提示"));
    // The rows come back as CB3, CB4, CB9 although the clicks were CB9, CB3, CB4, so the editor
    // writes in checkbox order.
    EXPECT_EQ(grants(QStringLiteral("O'Neil")), (QStringList{"会员管理", "采购管理", "显示库存价格"}));
    EXPECT_TRUE(editor->isVisible());

    QTest::mouseClick(editor->BitBtn2, Qt::LeftButton);   // 全选
    QTest::mouseClick(editor->BitBtn1, Qt::LeftButton);
    // Nine rows rather than twelve: saving replaces the operator's rows instead of adding to them,
    // and the administrator's rows are untouched.
    EXPECT_EQ(grants(QStringLiteral("O'Neil")).size(), 9);
    EXPECT_EQ(grants(QStringLiteral("系统管理员")).size(), 9);
}

TEST_F(Rights, AdministratorAndNoChoiceAreRefused)
{
    // Saving with no operator chosen gives the first message; the cleared administrator then gives
    // the second under another caption.
    QTest::mouseClick(editor->BitBtn1, Qt::LeftButton);
    choose(QStringLiteral("系统管理员"));
    QTest::mouseClick(editor->BitBtn3, Qt::LeftButton);
    QTest::mouseClick(editor->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(user.texts(), (QStringList{QStringLiteral("操作员不可为空！"), QStringLiteral("不可更改系统管理员权限！")}));
    EXPECT_EQ(user.messages[0].caption, QStringLiteral("提示"));
    EXPECT_EQ(user.messages[1].caption, QStringLiteral("警告"));
    EXPECT_TRUE(editor->ComboBox1->hasFocus());
    EXPECT_EQ(grants(QStringLiteral("系统管理员")).size(), 9);
}

TEST_F(Rights, FailedGrantKeepsTheOldRights)
{
    choose(QStringLiteral("O'Neil"));
    editor->CB1->setChecked(true);
    // A rights table that refuses new rows makes the grant fail half-way.
    exec(QStringLiteral("create trigger refuse before insert on quanxian begin select raise(abort,'refused'); end"));
    // The handler is called directly so that its exception reaches the assertion instead of
    // passing through Qt's event loop.
    EXPECT_ANY_THROW(editor->BitBtn1Click());
    // The delete done before the failed insert is undone too, so both steps succeed or fail
    // together.
    EXPECT_EQ(grants(QStringLiteral("O'Neil")), (QStringList{"基本资料", "财务管理"}));
    EXPECT_FALSE(user.texts().contains(QStringLiteral("权限设置成功！")));
}

// Another program deleted the operator while the editor stood open: its rights are not stored
// again, where a new operator of that name would inherit them, and no success is claimed.
TEST_F(Rights, AnOperatorDeletedElsewhereMeanwhileGetsNoRights)
{
    choose(QStringLiteral("O'Neil"));
    QTest::mouseClick(editor->BitBtn2, Qt::LeftButton);   // 全选
    {
        // The other program is destroyed before the editor saves.
        OtherProgram other;
        other.exec(QStringLiteral("delete from quanxian where yh='O''Neil'"));
        other.exec(QStringLiteral("delete from yhsz where yhmc='O''Neil'"));
    }
    QTest::mouseClick(editor->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(user.texts(), QStringList{QStringLiteral("该用户不存在！")});
    EXPECT_EQ(user.last().caption, QStringLiteral("提示"));
    EXPECT_TRUE(grants(QStringLiteral("O'Neil")).isEmpty());
    EXPECT_TRUE(editor->isVisible());
    // After the refusal the list is reloaded without the deleted operator.
    EXPECT_EQ(editor->ComboBox1->findText(QStringLiteral("O'Neil")), -1);   // the list shows who is there
    EXPECT_EQ(grants(QStringLiteral("系统管理员")).size(), 9);
}

TEST_F(Rights, EscCloses)
{
    QTest::keyClick(editor->ComboBox1, Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
}

}
