#include "ScriptedInteraction.h"
#include "app/Login.h"
#include "app/MainWindow.h"
#include "app/Navigation.h"
#include "app/Startup.h"
#include "app/Termination.h"
#include "data/DataModule.h"
#include "data/Schema.h"
#include "platform/device/ProgramFolder.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A program folder whose database file each test prepares, and the start-up run in it.
class Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramFolder::setPath(folder.path());
        App::ResetTermination();
    }
    void TearDown() override
    {
        delete Fmain1;
        delete DM1;
        App::ResetTermination();
    }
    QString databaseFile() const { return ProgramFolder::file(Schema::DatabaseFileName); }
    QByteArray folderContents() const
    {
        QByteArray all;
        for (const QFileInfo& f : QDir(folder.path()).entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
            QFile file(f.filePath());
            file.open(QIODevice::ReadOnly);
            all += f.fileName().toUtf8() + ':' + file.readAll() + '\n';
        }
        return all;
    }
    // The start-up fails with the one message and leaves the folder as it was.
    void expectRefusedStart()
    {
        const QByteArray before = folderContents();
        EXPECT_FALSE(::Startup::start());
        ASSERT_EQ(user.messages.size(), 1u);
        EXPECT_EQ(user.last().text, QStringLiteral("数据库文件丢失，软件无法运行，请重新复制本软件！"));
        EXPECT_EQ(user.last().caption, QStringLiteral("错误"));
        EXPECT_EQ(user.last().icon, ui::Icon::Error);
        EXPECT_TRUE(user.modalClasses.empty());   // no login
        EXPECT_EQ(Fmain1, nullptr);
        EXPECT_EQ(folderContents(), before);
    }

    QTemporaryDir folder;
    ScriptedInteraction user;
};

TEST_F(Startup, MissingDatabaseFile)
{
    expectRefusedStart();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(Startup, DatabaseWithAnotherPassword)
{
    Schema::createDatabaseFile(databaseFile(), QStringLiteral("another1"));
    expectRefusedStart();
}

TEST_F(Startup, FileThatIsNoDatabase)
{
    QFile f(databaseFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("these are the shop's notes, not its data\n");
    f.close();
    expectRefusedStart();
}

TEST_F(Startup, CancelledLoginEndsTheProgram)
{
    Schema::createDatabaseFile(databaseFile());
    user.modalSteps.push_back([](QDialog* d) {
        QTest::mouseClick(static_cast<TFdl1*>(d)->SpeedButton2, Qt::LeftButton);
        return d->result();
    });
    EXPECT_FALSE(::Startup::start());
    EXPECT_EQ(user.modalClasses, std::vector<QString>{QStringLiteral("TFdl1")});
    EXPECT_TRUE(App::Terminated());
    ASSERT_NE(Fmain1, nullptr);
    EXPECT_FALSE(Fmain1->isVisible());
}

TEST_F(Startup, LoginShowsTheMainWindowForTheOperator)
{
    Schema::createDatabaseFile(databaseFile());
    user.modalSteps.push_back([](QDialog* d) {
        auto* login = static_cast<TFdl1*>(d);
        login->ComboBox1->setCurrentIndex(login->ComboBox1->findText(Schema::Administrator));
        QTest::keyClicks(login->Edit1, Schema::AdministratorPassword);
        QTest::mouseClick(login->SpeedButton1, Qt::LeftButton);
        return d->result();
    });
    EXPECT_TRUE(::Startup::start());
    EXPECT_TRUE(user.messages.empty());
    ASSERT_NE(Fmain1, nullptr);
    EXPECT_TRUE(Fmain1->isVisible());
    EXPECT_EQ(Fmain1->windowTitle(), QStringLiteral("Torvane软件通用行业版V2012 ［使用单位：我的商店］"));
    EXPECT_EQ(Fmain1->panelText(0), QStringLiteral("操作员：系统管理员"));
    EXPECT_EQ(Fdl1, nullptr);
    ASSERT_NE(Fdaohang1, nullptr);   // the navigation chart is open from the start
    EXPECT_TRUE(Fdaohang1->isVisible());
    // Chinese whatever the system's locale; the whole screen also without a window manager.
    EXPECT_EQ(QLocale().name(), "zh_CN");
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"), "全选");
    EXPECT_EQ(Fmain1->size(), Fmain1->screen()->availableGeometry().size());
}

}
