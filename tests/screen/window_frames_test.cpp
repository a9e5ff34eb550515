// The program started on a real screen: the window manager titles each window with its caption
// alone, and the login and lock screens offer no minimise, maximise or close (minimising the
// lock screen would hide the whole program under it).
#include "ScreenFixture.h"
#include "app/LockScreen.h"
#include "app/Login.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "app/Termination.h"
#include "masterdata/VendorDialog.h"
#include "masterdata/VendorList.h"
#include "platform/device/ProgramFolder.h"
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

class WindowFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        const RealScreen* screen = RealScreen::current();
        if (!screen || !screen->up())
            GTEST_SKIP() << "no real screen: " << (screen ? screen->reason().toStdString() : "not a screen test program");
        ProgramFolder::setPath(folder.path());
        Schema::createDatabaseFile(ProgramFolder::file(Schema::DatabaseFileName));
        App::ResetTermination();
    }
    void TearDown() override
    {
        delete Fmain1;
        delete DM1;
        App::ResetTermination();
    }

    // The title and the offered actions of the window's frame.
    void expectFrame(QWidget* window, const QString& title, bool buttons)
    {
        EXPECT_EQ(frameTitle(window), title);
        const QStringList actions = frameActions(window);
        for (const char* button : {"MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT", "CLOSE"})
            EXPECT_EQ(actions.contains(QLatin1String(button)), buttons) << title.toStdString() << ": " << button;
    }

    // Lets the window manager take in what the program asked of it.
    static void settle() { QTest::qWait(300); }

    QTemporaryDir folder;
    ScriptedInteraction user;
};

TEST_F(WindowFrames, EachWindowIsTitledWithItsCaptionAndTheLoginAndLockScreenHaveNoFrameButtons)
{
    user.inDialog<TFdl1>([this](TFdl1* login) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(login));
        settle();
        expectFrame(login, "登录系统", false);
        login->ComboBox1->setCurrentIndex(login->ComboBox1->findText(Schema::Administrator));
        login->Edit1->setText(Schema::AdministratorPassword);
        login->SpeedButton1->click();
    });
    ASSERT_TRUE(Startup::start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Fmain1));
    settle();
    expectFrame(Fmain1, "Torvane软件通用行业版V2012 ［使用单位：我的商店］", true);

    user.inDialog<TFlikai1>([this](TFlikai1* lock) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(lock));
        settle();
        expectFrame(lock, "本系统已被锁定，请输入用户密码，解除锁定", false);
        lock->Edit2->setText(Schema::AdministratorPassword);
        lock->BitBtn1->click();
    });
    Fmain1->N109->trigger();
    EXPECT_EQ(Flikai1, nullptr);
    EXPECT_FALSE(App::Terminated());
}

// The program's message boxes and dialogs, shown for real over the maximised main window: the
// window manager titles each with its caption alone.
class TitlesOnScreen : public OnScreen {
protected:
    ModalRunsOnScreen onScreen;
};

TEST_F(TitlesOnScreen, AMessageBoxAndADialogAreTitledWithTheirCaptionAlone)
{
    onScreen.showsMessages = true;
    menu("N202");
    ASSERT_NE(Fghs1, nullptr);
    QTest::mouseClick(Fghs1->SB55, Qt::LeftButton);   // 修改 in the empty list
    onScreen.inDialog<TFtjghs1>([](TFtjghs1* dialog) {
        EXPECT_EQ(frameTitle(dialog).toStdString(), "新增厂商资料");
        QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);   // 保存 without a name
        press(Qt::Key_Escape);
    });
    QTest::mouseClick(Fghs1->SB44, Qt::LeftButton);
    EXPECT_EQ(onScreen.texts().join(QLatin1Char('|')).toStdString(), "没有数据可修改，请先查询！|名称不可为空！");
    EXPECT_EQ(onScreen.boxTitles.join(QLatin1Char('|')).toStdString(), "警告|提示");
}

}
