/*
 * Tests the login dialog over the initial database, with two more operators seeded: one with an
 * empty password, and one whose name and password hold single quotes. Each refusal must show
 * exactly one 提示 information message and keep the dialog open. A success must accept it and leave
 * the chosen operator's row current in the data module's operator query. Cancel and Esc end the
 * program, while Alt+F4 and the close command are ignored. logIn works the dialog by keyboard, the
 * way an operator would.
 */
#include "ShownWindowFixture.h"
#include "app/Login.h"
#include "app/Termination.h"
#include "platform/db/Sql.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

// The login shown over the initial database, with a few more operators.
class Login : public ShownWindowFixture<TFdl1> {
protected:
    void seed() override
    {
        App::ResetTermination();
        // Quotes are doubled inside the SQL literal, so the stored name is O'Neil and the password
        // is q'1.
        exec(QStringLiteral("insert into yhsz (yhmc,yhmm) values('收银员','')"));
        exec(QStringLiteral("insert into yhsz (yhmc,yhmm) values('O''Neil','q''1')"));
    }
    void TearDown() override
    {
        ShownWindowFixture::TearDown();
        App::ResetTermination();
    }
    // Chooses a list entry ("": none), types the password and presses Enter in it.
    void logIn(const QString& name, const QString& password)
    {
        // findText("") gives -1 when no entry is empty, so an empty name leaves no operator
        // chosen.
        login->ComboBox1->setCurrentIndex(login->ComboBox1->findText(name));
        // Focus moves to the password first so that the typed keys and Return reach it.
        login->Edit1->setFocus();
        QTest::keyClicks(login->Edit1, password);
        QTest::keyClick(login->Edit1, Qt::Key_Return);
    }

    TFdl1*& login = window;
};

TEST_F(Login, ListsEveryOperatorWithNoneChosen)
{
    QStringList names;
    for (int i = 0; i < login->ComboBox1->count(); ++i)
        names << login->ComboBox1->itemText(i);
    names.sort();
    QStringList expected{"系统管理员", "收银员", "O'Neil"};
    expected.sort();
    EXPECT_EQ(names, expected);
    // No operator is preselected; the list holds the focus and the hint shows the default
    // password.
    EXPECT_EQ(login->ComboBox1->currentIndex(), -1);
    EXPECT_TRUE(login->ComboBox1->hasFocus());
    EXPECT_EQ(login->windowTitle(), QStringLiteral("登录系统"));
    EXPECT_EQ(login->Label3->text(), QStringLiteral("系统管理员的默认密码681"));
}

TEST_F(Login, Refusals)
{
    struct Case {
        QString name;
        QString password;
        QString message;
    };
    const Case cases[] = {
        {"", "681", "请选择用户名称！"},
        {"系统管理员", "68", "用户密码不正确！"},
        {"系统管理员", "", "用户密码不正确！"},
        {"收银员", " ", "用户密码不正确！"},
    };
    for (const Case& c : cases) {
        // Messages and the password are cleared for each case, since a refused dialog stays open
        // for the next one.
        user.messages.clear();
        login->Edit1->clear();
        logIn(c.name, c.password);
        ASSERT_EQ(user.messages.size(), 1u) << c.message.toStdString();
        EXPECT_EQ(user.last().text, c.message);
        EXPECT_EQ(user.last().caption, QStringLiteral("提示"));
        EXPECT_EQ(user.last().icon, ui::Icon::Information);
        EXPECT_TRUE(login->isVisible());
        // Focus goes back to the list only when no name was chosen.
        EXPECT_EQ(login->ComboBox1->hasFocus(), c.name.isEmpty());
    }
}

TEST_F(Login, OperatorRemovedSinceTheListWasFilled)
{
    // The row is deleted after showing filled the list, so 收银员 is still listed but has no row
    // behind it.
    exec(QStringLiteral("delete from yhsz where yhmc='收银员'"));
    logIn(QStringLiteral("收银员"), "");
    EXPECT_EQ(user.texts(), QStringList{QStringLiteral("该用户不存在！")});
    EXPECT_TRUE(login->isVisible());
}

TEST_F(Login, SuccessLeavesTheOperatorsRowCurrent)
{
    struct Case {
        QString name;
        QString password;
    };
    // The administrator's default, an empty stored password, a name and password with quotes.
    const Case cases[] = {{"系统管理员", "681"}, {"收银员", ""}, {"O'Neil", "q'1"}};
    for (const Case& c : cases) {
        // Shown again for each case, because each success accepts and hides the dialog.
        login->show();
        login->Edit1->clear();
        logIn(c.name, c.password);
        EXPECT_TRUE(user.messages.empty()) << user.texts().join(' ').toStdString();
        EXPECT_EQ(login->result(), QDialog::Accepted);
        // The data module's operator query is left on the logged-in operator's row.
        EXPECT_EQ(DM1->AQyhsz1->FieldByName(QStringLiteral("yhmc")).AsString(), c.name);
    }
    EXPECT_FALSE(App::Terminated());
}

TEST_F(Login, EnterInTheListMovesToThePassword)
{
    login->ComboBox1->setFocus();
    QTest::keyClick(login->ComboBox1, Qt::Key_Return);
    EXPECT_TRUE(login->Edit1->hasFocus());
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(Login, CancelAndEscEndTheProgram)
{
    QTest::mouseClick(login->SpeedButton2, Qt::LeftButton);
    EXPECT_TRUE(App::Terminated());
    EXPECT_EQ(login->result(), QDialog::Rejected);

    // Cleared between the two halves so that the second check sees only Esc's termination.
    App::ResetTermination();
    login->show();
    QTest::keyClick(login->Edit1, Qt::Key_Escape);
    EXPECT_TRUE(App::Terminated());
    EXPECT_FALSE(login->isVisible());
}

TEST_F(Login, AltF4AndTheCloseCommandAreDiscarded)
{
    // Alt+F4 goes to the password field; the dialog stays and the program keeps running.
    QTest::keyClick(login->Edit1, Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(login->close());
    EXPECT_TRUE(login->isVisible());
    EXPECT_FALSE(App::Terminated());
}

}

namespace {

TEST_F(Login, FailureFillingTheListIsShownAndEndsTheProgram)
{
    // With the operator table gone, showing a second dialog cannot fill its list. That gives one
    // error message, termination, and a rejected result.
    exec(QStringLiteral("drop table yhsz"));
    TFdl1 second;
    second.show();
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.last().caption, QStringLiteral("错误"));
    EXPECT_EQ(user.last().icon, ui::Icon::Error);
    EXPECT_TRUE(App::Terminated());
    EXPECT_EQ(second.result(), QDialog::Rejected);
}

}
