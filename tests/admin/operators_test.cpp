/*
 * Tests the operator list `TFyhsz1` and its operator dialog `TFtjyh1` against `yhsz` (one row per
 * operator: name and password) and `quanxian` (rights rows keyed by operator name). The initial
 * database holds 系统管理员 with nine rights rows, and `seed` adds 张三 with two, so the counts start at
 * 2 and 11. Buttons on the list open the dialog modally. `inDialog` queues a step that the fixture
 * runs on that modal dialog, and checks the step was used. Some tests let `OtherProgram` write to
 * the file while the dialog is open.
 */
#include "OtherProgram.h"
#include "ShownWindowFixture.h"
#include "admin/OperatorDialog.h"
#include "admin/Operators.h"
#include "platform/db/Sql.h"
#include "platform/ui/DBGrid.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The operator list shown over the initial database.
class Operators : public ShownWindowFixture<TFyhsz1> {
protected:
    // Runs before each test, adding 张三 with password 123 and two rights beside the administrator.
    void seed() override
    {
        exec(QStringLiteral("insert into yhsz (yhmc,yhmm) values('张三','123')"));
        for (const char* right : {"基本资料", "销售管理"})
            exec(QStringLiteral("insert into quanxian (yh,qx) values('张三','%1')").arg(QString::fromUtf8(right)));
    }
    // Moves the list's cursor onto the named row, because the modify and delete buttons act on the
    // current row. `FAIL()` only returns from this function, so the calling test goes on after the
    // failure is recorded.
    void select(const QString& name)
    {
        Query* q = DM1->AQyhsz1;
        for (q->First(); !q->Eof(); q->Next())
            if (q->FieldByName(QStringLiteral("yhmc")).AsString() == name)
                return;
        FAIL() << "no operator " << name.toStdString();
    }
    // Runs the operator dialog that `button` opens with `act` inside it.
    void inDialog(QPushButton* button, std::function<void(TFtjyh1*)> act)
    {
        // The step captures `act` by reference, which holds only because the click below runs the
        // modal step before `inDialog` returns. The emptiness check shows that the step was
        // actually taken.
        user.modalSteps.push_back([&](QDialog* d) {
            // Makes the dialog the active window, so `hasFocus()` checks inside `act` can be true.
            QApplication::setActiveWindow(d);
            act(static_cast<TFtjyh1*>(d));
            return d->result();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(user.modalSteps.empty());
    }
    // The name goes through `Sql::quote` rather than being pasted in raw.
    QString password(const QString& name) { return scalar(QStringLiteral("select yhmm from yhsz where yhmc=") + Sql::quote(name)); }
    // Fills a field and presses Enter in it.
    static void type(QLineEdit* e, const QString& text)
    {
        // Gives the field focus first, so the Return key lands where the dialog's Enter handling
        // expects it.
        e->setFocus();
        e->setText(text);
        QTest::keyClick(e, Qt::Key_Return);
    }

    // A reference to the fixture's window pointer, so it always follows whatever window the
    // fixture holds.
    TFyhsz1*& list = window;
};

TEST_F(Operators, AddStoresTrimmedNamesAndStaysOpenForTheNext)
{
    inDialog(list->BitBtn1, [&](TFtjyh1* dlg) {
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("新增操作员"));
        EXPECT_EQ(dlg->ST3->text(), QStringLiteral("用户密码"));
        EXPECT_EQ(dlg->ST4->text(), QStringLiteral("密码确认"));
        EXPECT_TRUE(dlg->Edit1->hasFocus());
        // Enter walks the fields and saves in the last.
        type(dlg->Edit1, QStringLiteral("  李四 "));
        type(dlg->Edit2, QStringLiteral(" 9 "));
        type(dlg->Edit3, QStringLiteral("9"));
        // After a save the dialog stays open, with the fields cleared and focus back on the name,
        // ready for the next operator.
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_TRUE(dlg->Edit1->text().isEmpty() && dlg->Edit2->text().isEmpty() && dlg->Edit3->text().isEmpty());
        EXPECT_TRUE(dlg->Edit1->hasFocus());
        // A name with a quote and an empty password are both accepted; the count below matches the
        // quote doubled.
        type(dlg->Edit1, QStringLiteral("O'Neil"));
        type(dlg->Edit2, QString());
        type(dlg->Edit3, QString());
    });
    EXPECT_TRUE(user.messages.empty());
    EXPECT_EQ(password(QStringLiteral("李四")), QStringLiteral("9"));
    EXPECT_EQ(count(QStringLiteral("yhsz"), QStringLiteral("yhmc='O''Neil' and yhmm=''")), 1);
    // Four rows: the administrator, 张三, 李四 and O'Neil.
    EXPECT_EQ(DM1->AQyhsz1->RecordCount(), 4);   // the list shows them
}

// Rights rows of a name no operator holds (left in a file by an operator removed elsewhere) are
// not handed to a new operator of that name: it starts with no rights.
TEST_F(Operators, ANewOperatorStartsWithoutRightsLeftUnderItsName)
{
    // Rights rows for 李四 while no `yhsz` row carries that name.
    for (const char* right : {"系统设置", "库存归零"})
        exec(QStringLiteral("insert into quanxian (yh,qx) values('李四','%1')").arg(QString::fromUtf8(right)));
    inDialog(list->BitBtn1, [&](TFtjyh1* dlg) {
        type(dlg->Edit1, QStringLiteral("李四"));
        type(dlg->Edit2, QStringLiteral("1"));
        type(dlg->Edit3, QStringLiteral("1"));
    });
    EXPECT_EQ(password(QStringLiteral("李四")), QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("quanxian"), QStringLiteral("yh='李四'")), 0);
    // 张三's two rights are untouched by the new operator's start.
    EXPECT_EQ(count(QStringLiteral("quanxian"), QStringLiteral("yh='张三'")), 2);
}

TEST_F(Operators, AddRefusalsInScreenOrder)
{
    struct Case {
        QString name, password, repeated, message, caption;
        int focus;   // 1 Edit1, 3 Edit3
    };
    const Case cases[] = {
        {"  ", "1", "1", "用户名称不可为空！", "提示", 1},
        {"王五", "1", "2", "密码前后不一致！", "提示", 3},
        {" 张三 ", "1", "1", "用户名称不可重复！", "警告", 1},
    };
    inDialog(list->BitBtn1, [&](TFtjyh1* dlg) {
        for (const Case& c : cases) {
            user.messages.clear();
            dlg->Edit1->setText(c.name);
            dlg->Edit2->setText(c.password);
            dlg->Edit3->setText(c.repeated);
            QTest::mouseClick(dlg->BitBtn1, Qt::LeftButton);
            // An `ASSERT` here returns from the lambda, skipping the remaining cases.
            ASSERT_EQ(user.messages.size(), 1u);
            EXPECT_EQ(user.last().text, c.message);
            EXPECT_EQ(user.last().caption, c.caption);
            EXPECT_EQ((c.focus == 1 ? dlg->Edit1 : dlg->Edit3)->hasFocus(), true) << c.message.toStdString();
        }
    });
    // None of the three was stored: only the administrator and 张三 remain.
    EXPECT_EQ(count(QStringLiteral("yhsz")), 2);
}

TEST_F(Operators, ModifyChecksTheOldPassword)
{
    select(QStringLiteral("张三"));
    inDialog(list->BitBtn2, [&](TFtjyh1* dlg) {
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("修改操作员"));
        EXPECT_EQ(dlg->Edit1->text(), QStringLiteral("张三"));
        // In modify mode the name is read-only and focus starts on the old password.
        EXPECT_TRUE(dlg->Edit1->isReadOnly());
        EXPECT_EQ(dlg->ST3->text(), QStringLiteral("原设密码"));
        EXPECT_EQ(dlg->ST4->text(), QStringLiteral("新设密码"));
        EXPECT_TRUE(dlg->Edit2->hasFocus());
        // "124" does not match the stored "123", so the change is refused and the dialog stays
        // open.
        type(dlg->Edit2, QStringLiteral("124"));
        type(dlg->Edit3, QStringLiteral("456"));
        EXPECT_EQ(user.texts(), QStringList{QStringLiteral("原密码录入错误！")});
        EXPECT_TRUE(dlg->isVisible());
        dlg->Edit2->setText(QStringLiteral("123"));
        dlg->Edit3->setText(QStringLiteral(" 4 "));   // stored as typed
        QTest::mouseClick(dlg->BitBtn1, Qt::LeftButton);
        EXPECT_FALSE(dlg->isVisible());
    });
    EXPECT_EQ(user.last().text, QStringLiteral("修改成功！"));
    EXPECT_EQ(user.last().caption, QStringLiteral("提示"));
    EXPECT_EQ(password(QStringLiteral("张三")), QStringLiteral(" 4 "));
}

// Another program changed or deleted the operator while the list stood open. The old password
// is checked against the one stored now, and the change never passes to another operator's row
// (here one with the same password) when the chosen one is gone.
TEST_F(Operators, ModifyAfterAnotherProgramChangedOrDeletedTheOperator)
{
    // This text must never appear: the dialog checks against the current row instead of reporting
    // a conflict.
    const QString ChangedElsewhere = QStringLiteral("这条数据已被另一个程序或窗口修改或删除，本次操作没有保存。请重新查询后再试！");
    // Per case: what the other program does, the old password typed, the messages expected, and
    // 张三's password afterwards. Typing the new stored "456" succeeds and stores "7". Typing the
    // old "123" is refused on both clicks. After the delete, both clicks report the user missing
    // and no row is left, so the lookup gives an empty text.
    const struct {
        const char* name;
        QString elsewhere, typedOld;
        QStringList texts;
        QString stored;   // 张三's password after
    } cases[] = {
        {"password changed", "update yhsz set yhmm='456' where yhmc='张三'", "456", {"修改成功！"}, "7"},
        {"password changed, old one typed", "update yhsz set yhmm='456' where yhmc='张三'", "123",
         {"原密码录入错误！", "原密码录入错误！"}, "456"},
        {"deleted", "delete from yhsz where yhmc='张三'", "123", {"该用户不存在！", "该用户不存在！"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round resets to the administrator and 张三 only. Both get password 123, so a change
        // that went by password would hit the administrator, which the last check rules out.
        exec(QStringLiteral("delete from yhsz where yhmc<>'系统管理员'"));
        exec(QStringLiteral("insert into yhsz (yhmc,yhmm) values('张三','123')"));
        exec(QStringLiteral("update yhsz set yhmm='123' where yhmc='系统管理员'"));
        // Reloads the list so that `select` finds the newly inserted 张三.
        list->FormShow();
        user.messages.clear();
        select(QStringLiteral("张三"));
        inDialog(list->BitBtn2, [&](TFtjyh1* dlg) {
            // The write happens after the dialog has opened on the old row.
            OtherProgram().exec(c.elsewhere);
            dlg->Edit2->setText(c.typedOld);
            dlg->Edit3->setText(QStringLiteral("7"));
            QTest::mouseClick(dlg->BitBtn1, Qt::LeftButton);
            // A second click shows that a refusal holds when repeated. After a success the dialog
            // is hidden, so there is no second click.
            if (dlg->isVisible())   // saving once more
                QTest::mouseClick(dlg->BitBtn1, Qt::LeftButton);
            // Closes the dialog however it ended, so the modal step returns.
            dlg->reject();
        });
        EXPECT_EQ(user.texts(), c.texts);
        EXPECT_FALSE(user.texts().contains(ChangedElsewhere));
        EXPECT_EQ(password(QStringLiteral("张三")), c.stored);
        EXPECT_EQ(password(QStringLiteral("系统管理员")), QStringLiteral("123"));
    }
}

TEST_F(Operators, ChangeMyPassword)
{
    // Built directly in "change mine" mode for a named operator, without the list.
    auto* dlg = new TFtjyh1;
    dlg->setMode(TFtjyh1::ChangeMine, QStringLiteral("张三"));
    dlg->show();
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("更改我的密码"));
    EXPECT_TRUE(dlg->Edit1->isReadOnly());
    dlg->Edit2->setText(QStringLiteral("12"));
    dlg->BitBtn1Click();
    EXPECT_EQ(user.texts(), QStringList{QStringLiteral("原密码录入错误！")});
    dlg->Edit2->setText(QStringLiteral("123"));
    // The new-password field was never filled, so an empty password is stored.
    dlg->BitBtn1Click();   // an empty new password is allowed
    EXPECT_EQ(user.last().text, QStringLiteral("密码更改成功！"));
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(password(QStringLiteral("张三")), QString());
    delete dlg;
}

TEST_F(Operators, DeleteRemovesTheRightsRowsWithTheOperator)
{
    select(QStringLiteral("张三"));
    // Cancel on the question leaves the operator in place.
    user.answers = {ui::Answer::Cancel};
    QTest::mouseClick(list->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("yhsz"), QStringLiteral("yhmc='张三'")), 1);

    select(QStringLiteral("张三"));
    user.answers = {ui::Answer::Ok};
    QTest::mouseClick(list->BitBtn3, Qt::LeftButton);
    // The question is asked on each click, so it appears once for the cancelled try and once for
    // this one.
    EXPECT_EQ(user.texts(), (QStringList{QStringLiteral("确实要删除此操作员吗？"), QStringLiteral("确实要删除此操作员吗？")}));
    EXPECT_EQ(user.last().buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(count(QStringLiteral("yhsz"), QStringLiteral("yhmc='张三'")), 0);
    EXPECT_EQ(count(QStringLiteral("quanxian"), QStringLiteral("yh='张三'")), 0);
    // The administrator's nine rights rows survive the deletion of 张三's.
    EXPECT_EQ(count(QStringLiteral("quanxian"), QStringLiteral("yh='系统管理员'")), 9);
    EXPECT_EQ(DM1->AQyhsz1->RecordCount(), 1);
}

TEST_F(Operators, FailedDeleteKeepsTheRightsRows)
{
    // The trigger makes every `yhsz` delete abort, so the click handler throws. The rights rows
    // must still be there afterwards.
    exec(QStringLiteral("create trigger refuse before delete on yhsz begin select raise(abort,'refused'); end"));
    select(QStringLiteral("张三"));
    user.answers = {ui::Answer::Ok};
    EXPECT_ANY_THROW(list->BitBtn3Click());
    EXPECT_EQ(count(QStringLiteral("quanxian"), QStringLiteral("yh='张三'")), 2);
    EXPECT_EQ(count(QStringLiteral("yhsz"), QStringLiteral("yhmc='张三'")), 1);
}

TEST_F(Operators, AdministratorCannotBeDeleted)
{
    // The administrator is refused with a warning alone, without asking first.
    select(QStringLiteral("系统管理员"));
    QTest::mouseClick(list->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(user.texts(), QStringList{QStringLiteral("不可删除“系统管理员”！")});
    EXPECT_EQ(user.last().caption, QStringLiteral("警告"));
    EXPECT_EQ(user.last().icon, ui::Icon::Warning);
    EXPECT_EQ(count(QStringLiteral("yhsz")), 2);
    EXPECT_EQ(count(QStringLiteral("quanxian")), 11);
}

TEST_F(Operators, EmptyListRefusesModifyAndDelete)
{
    // With no operators at all, both buttons warn and open no dialog.
    exec(QStringLiteral("delete from yhsz"));
    list->FormShow();
    QTest::mouseClick(list->BitBtn2, Qt::LeftButton);
    QTest::mouseClick(list->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(user.texts(), (QStringList{QStringLiteral("没有操作员可修改！"), QStringLiteral("没有操作员可删除！")}));
    EXPECT_EQ(user.last().caption, QStringLiteral("警告"));
    EXPECT_TRUE(user.modalClasses.empty());
}

TEST_F(Operators, EscCloses)
{
    // Esc in the grid closes the list window.
    QTest::keyClick(list->DBGrid1, Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
}

}
