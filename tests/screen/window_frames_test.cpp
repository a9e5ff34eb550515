// The program started on a real screen: the window manager titles each window with its caption
// alone, and the login and lock screens offer no minimise, maximise or close (minimising the
// lock screen would hide the whole program under it). Under each window manager every dialog
// and message box is framed as a dialog and the picture viewer as a window that maximises.
#include "ScreenFixture.h"
#include "app/LockScreen.h"
#include "app/Login.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "app/Termination.h"
#include "masterdata/GiftList.h"
#include "masterdata/GoodsDialog.h"
#include "masterdata/GoodsList.h"
#include "masterdata/VendorDialog.h"
#include "masterdata/VendorList.h"
#include "platform/device/ProgramFolder.h"
#include "sales/SalesEntry.h"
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
        if (const std::string missing = screenMissing(); !missing.empty())
            GTEST_SKIP() << missing;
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

    QTemporaryDir folder;
    ScriptedInteraction user;
};

TEST_F(WindowFrames, EachWindowIsTitledWithItsCaptionAndTheLoginAndLockScreenHaveNoFrameButtons)
{
    user.inDialog<TFdl1>([this](TFdl1* login) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(login));
        expectFrame(login, "登录系统", false);
        login->ComboBox1->setCurrentIndex(login->ComboBox1->findText(Schema::Administrator));
        login->Edit1->setText(Schema::AdministratorPassword);
        login->SpeedButton1->click();
    });
    ASSERT_TRUE(Startup::start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Fmain1));
    expectFrame(Fmain1, "Torvane软件通用行业版V2012 ［使用单位：我的商店］", true);

    user.inDialog<TFlikai1>([this](TFlikai1* lock) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(lock));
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
    ASSERT_EQ(onScreen.boxes.size(), 2u);
    EXPECT_EQ(onScreen.boxes[0].title.toStdString(), "警告");
    EXPECT_EQ(onScreen.boxes[1].title.toStdString(), "提示");
}

// Shown over the maximised main window under each manager, a shop's goods, vendor and salesperson
// at hand and the till open with a cup on its ticket.
template <class Param>
class UnderEachManager : public OnScreen, public ::testing::WithParamInterface<Param> {
public:
    using OnScreen::menu;
    void openTillWithACup()
    {
        menu("N302");
        ASSERT_NE(Ftjxsd1, nullptr);
        Ftjxsd1->jsr->setText(QStringLiteral("小张"));
        Ftjxsd1->txm->setFocus();
        QTest::keyClicks(Ftjxsd1->txm, QStringLiteral("6901234500042"));
        QTest::keyClick(Ftjxsd1->txm, Qt::Key_Return);
        ASSERT_EQ(Ftjxsd1->DBGrid1->model()->rowCount(), 1);
    }

    ModalRunsOnScreen onScreen;

protected:
    QString windowManager() const override { return QLatin1String(manager()); }
    void SetUp() override
    {
        OnScreen::SetUp();
        if (this->IsSkipped())
            return;
        exec("insert into sp(txm, ppgg, dw, lb, ztbj, xj, kcjg, jfjs, kcsl) values('6901234500042', '茶杯', '个', '茶具', '打折', 10, 6, 1, 10)");
        exec("insert into yg(xm) values('小张')");
        exec("insert into ghs(mc) values('山水茶厂')");
    }
    virtual const char* manager() const = 0;
    bool metacity() const { return qstrcmp(manager(), "metacity") == 0; }
};

// How a dialog or message box is reached from the main window; `check` is to act in a dialog.
class DialogFrames;
using Check = std::function<void(QDialog*)>;
struct Shown {
    const char* name;
    std::function<void(DialogFrames&, const Check& check)> open;
};
using ShownUnder = std::tuple<const char*, Shown>;
void PrintTo(const Shown& shown, std::ostream* out) { *out << shown.name; }

class DialogFrames : public UnderEachManager<ShownUnder> {
protected:
    const char* manager() const override { return std::get<0>(GetParam()); }

    // The dialog as drawn, frame and title bar included, lies centred on its owner as drawn,
    // once the manager has framed it.
    static void expectCentred(QDialog* dialog)
    {
        const QWidget* owner = dialog->parentWidget()->window();
        const auto offCentre = [&] { return dialog->frameGeometry().center() - owner->frameGeometry().center(); };
        (void)QTest::qWaitFor([&] { return offCentre().manhattanLength() <= 2 && dialog->frameGeometry() != dialog->geometry(); }, 3000);
        EXPECT_LE(offCentre().manhattanLength(), 2)
            << "off the centre by " << offCentre().x() << "," << offCentre().y() << ", framed " << dialog->frameGeometry().height() - dialog->height();
    }
};

Shown fromMenu(const char* name, const char* item)
{
    return {name, [item](DialogFrames& f, const Check& check) {
                f.onScreen.inDialog<QDialog>(check);
                f.menu(item);
            }};
}
template <class List>
Shown fromList(const char* name, const char* item, List*& list, QToolButton* TRecordList::*button)
{
    return {name, [item, &list, button](DialogFrames& f, const Check& check) {
                f.menu(item);
                ASSERT_NE(list, nullptr);
                f.onScreen.inDialog<QDialog>(check);
                QTest::mouseClick(list->*button, Qt::LeftButton);
            }};
}
template <class Button>
Shown fromTill(const char* name, Button* TFtjxsd1::*button)
{
    return {name, [button](DialogFrames& f, const Check& check) {
                f.openTillWithACup();
                f.onScreen.inDialog<QDialog>(check);
                (Ftjxsd1->*button)->click();
            }};
}
const Shown shownDialogs[] = {
    fromMenu("AboutBox", "N810"),
    fromMenu("ShopInformation", "N101"),
    fromMenu("Operators", "N102"),
    fromMenu("MyPassword", "N110"),
    fromMenu("Backup", "N105"),
    fromList("VendorRecord", "N202", Fghs1, &TFghs1::SB44),
    fromList("VendorQuery", "N202", Fghs1, &TFghs1::SB77),
    {"UnitPickerOverTheGoodsDialog", [](DialogFrames& f, const Check& check) {
         f.menu("N201");
         ASSERT_NE(Fsp1, nullptr);
         f.onScreen.inDialog<TFtjsp1>([](TFtjsp1* goods) {
             goods->SpeedButton2->click();
             goods->close();
         });
         f.onScreen.inDialog<QDialog>(check);
         QTest::mouseClick(Fsp1->SB44, Qt::LeftButton);
     }},
    fromTill("SalespersonPicker", &TFtjxsd1::SpeedButton1),
    fromTill("LineEditor", &TFtjxsd1::SB3),
    fromTill("Checkout", &TFtjxsd1::BB4),
    {"Warning", [](DialogFrames& f, const Check&) {
         f.menu("N206");
         ASSERT_NE(Fzp1, nullptr);
         QTest::mouseClick(Fzp1->SB55, Qt::LeftButton);   // 修改 in the empty list
     }},
    {"Question", [](DialogFrames& f, const Check&) {
         f.menu("N202");
         ASSERT_NE(Fghs1, nullptr);
         f.onScreen.answers.push_back(ui::Answer::Cancel);
         QTest::mouseClick(Fghs1->SB66, Qt::LeftButton);   // 删除
     }},
};

// The manager takes each for a dialog, never a toolbar, offers to move and close it, and where
// it follows the toolkit's frame hints (metacity) neither minimise nor maximise; a dialog lies
// centred on the window it was opened from.
TEST_P(DialogFrames, EachIsADialogThatMovesAndClosesCentredOnItsOwner)
{
    const Shown& shown = std::get<1>(GetParam());
    std::optional<Framed> seen;
    onScreen.showsMessages = true;
    shown.open(*this, [&](QDialog* dialog) {
        seen = framed(dialog);
        expectCentred(dialog);
        dialog->close();
    });
    if (!seen && onScreen.boxes.size() == 1)
        seen = onScreen.boxes.front();
    ASSERT_TRUE(seen) << "nothing was shown";
    EXPECT_EQ(seen->kinds.value(0).toStdString(), "DIALOG") << seen->kinds.join(QLatin1Char(',')).toStdString();
    for (const char* action : {"MOVE", "CLOSE"})
        EXPECT_TRUE(seen->actions.contains(QLatin1String(action))) << action;
    if (metacity()) {
        for (const char* action : {"MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"})
            EXPECT_FALSE(seen->actions.contains(QLatin1String(action))) << action;
    }
}

std::string shownName(const ::testing::TestParamInfo<ShownUnder>& info)
{
    return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Program, DialogFrames, ::testing::Combine(::testing::Values("openbox", "metacity"), ::testing::ValuesIn(shownDialogs)),
                         shownName);

// The picture viewer is a window of its own, with a maximise box beside its close box and no
// minimise.
class ViewerFrame : public UnderEachManager<const char*> {
protected:
    const char* manager() const override { return GetParam(); }
};

TEST_P(ViewerFrame, ThePictureViewerMaximisesMovesAndCloses)
{
    menu("N201");
    ASSERT_NE(Fsp1, nullptr);
    std::optional<Framed> seen;
    onScreen.inDialog<QDialog>([&](QDialog* viewer) {
        seen = framed(viewer);
        viewer->close();
    });
    QTest::mouseClick(Fsp1->SBpic, Qt::LeftButton);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->kinds.value(0).toStdString(), "NORMAL") << seen->kinds.join(QLatin1Char(',')).toStdString();
    for (const char* action : {"MOVE", "CLOSE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"})
        EXPECT_TRUE(seen->actions.contains(QLatin1String(action))) << action;
    if (metacity()) {
        EXPECT_FALSE(seen->actions.contains(QLatin1String("MINIMIZE")));
    }
}

std::string managerName(const ::testing::TestParamInfo<const char*>& manager) { return manager.param; }

INSTANTIATE_TEST_SUITE_P(EachManager, ViewerFrame, ::testing::Values("openbox", "metacity"), managerName);

}
