/*
 * Tests the lock screen that the main window's N109 item opens for the administrator. A wrong
 * password keeps it open with a prompt, and the right one accepts it. Esc and the close command
 * leave it locked, and its cancel button flags the program to end. The fixture clears the
 * termination flag before and after each test so that no test sees another's cancel. lockAnd
 * queues a step on the fixture's user so that the test's actions run inside the modal lock screen.
 */
#include "MainWindowFixture.h"
#include "app/LockScreen.h"
#include "app/Termination.h"
#include "data/Schema.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The lock screen opened from the main window's menu for the logged-in administrator.
class LockScreen : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Cleared after the base setup and before the main window is shown, so the flag starts
        // unset here.
        App::ResetTermination();
        showMainFor(Schema::Administrator);
    }
    void TearDown() override
    {
        App::ResetTermination();
        MainWindowFixture::TearDown();
    }
    // Runs the lock screen from 暂时离开系统 with `act` inside it; answers its result.
    int lockAnd(std::function<void(TFlikai1*)> act)
    {
        int result = -1;
        // The step runs while the item below shows the dialog modally. `result` is captured by
        // reference, so it is set by the time lockAnd returns.
        user.modalSteps.push_back([&](QDialog* d) {
            auto* lock = qobject_cast<TFlikai1*>(d);
            EXPECT_NE(lock, nullptr);
            act(lock);
            result = lock->result();
            return result;
        });
        Fmain1->N109->trigger();
        // Once the item returns, the global lock-screen pointer is null again, so no lock screen
        // outlives its locking.
        EXPECT_EQ(Flikai1, nullptr);
        return result;
    }
};

TEST_F(LockScreen, WrongPasswordStaysLockedRightOneUnlocks)
{
    const int result = lockAnd([&](TFlikai1* lock) {
        EXPECT_EQ(lock->windowTitle(), QStringLiteral("本系统已被锁定，请输入用户密码，解除锁定"));
        EXPECT_EQ(lock->Edit1->text(), Schema::Administrator);
        EXPECT_TRUE(lock->Edit1->isReadOnly());
        EXPECT_TRUE(lock->Edit2->text().isEmpty());

        // 682 is one off 681, the administrator's default password, so it is refused.
        QTest::keyClicks(lock->Edit2, QStringLiteral("682"));
        QTest::keyClick(lock->Edit2, Qt::Key_Return);
        EXPECT_TRUE(lock->isVisible());
        EXPECT_EQ(user.texts(), QStringList{QStringLiteral("密码错误，不可解锁！")});
        EXPECT_EQ(user.last().caption, QStringLiteral("提示"));

        lock->Edit2->setText(QStringLiteral("681"));
        QTest::mouseClick(lock->BitBtn1, Qt::LeftButton);
        EXPECT_FALSE(lock->isVisible());
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // Across both attempts only the refusal was shown; unlocking adds no message.
    EXPECT_EQ(user.messages.size(), 1u);
    EXPECT_FALSE(App::Terminated());
}

TEST_F(LockScreen, EscAndTheCloseCommandDoNotUnlock)
{
    lockAnd([&](TFlikai1* lock) {
        QTest::keyClick(lock->Edit2, Qt::Key_Escape);
        // close() returns false because the close is refused.
        EXPECT_FALSE(lock->close());
        EXPECT_TRUE(lock->isVisible());
        lock->Edit2->setText(QStringLiteral("681"));
        // Unlocks directly so that the modal run ends and lockAnd can return.
        lock->BitBtn1Click();
    });
    EXPECT_FALSE(App::Terminated());
}

TEST_F(LockScreen, CancelEndsTheProgram)
{
    // Cancel both rejects the dialog and flags the program to end.
    const int result = lockAnd([&](TFlikai1* lock) { QTest::mouseClick(lock->BitBtn2, Qt::LeftButton); });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(App::Terminated());
}

}
