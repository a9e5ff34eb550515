// A refusal shown as the desktop shows it, its message box closed with the mouse: once the
// window manager has given the keyboard back, the field to mend holds the refused text whole
// selected, so the value typed next replaces it, as typed with the keys.
#include "ScreenFixture.h"
#include "app/LockScreen.h"
#include "app/Login.h"
#include "masterdata/EmployeePicker.h"
#include "sales/ExchangeDialog.h"
#include "sales/SalesEntry.h"
#include <QLineEdit>

namespace {

// Under each window manager.
class RetypingOnScreen : public OnScreen, public ::testing::WithParamInterface<const char*> {
protected:
    QString windowManager() const override { return QLatin1String(GetParam()); }
    void SetUp() override
    {
        OnScreen::SetUp();
        if (IsSkipped())
            return;
        exec("insert into yg(xm) values('小张')");
        exec("insert into kh(bm, mc, dj, zk, zjf, ztbj) values('8001', '王芳', '金卡', 0.8, 500, '可用')");
        exec("insert into kh(bm, mc, dj, zk, zjf, ztbj) values('8002', '李四', '金卡', 0.8, 10, '可用')");
        exec("insert into zp(txm, ppgg, dw, sl, jg, je, jfjs) values('301', '雨伞', '把', 5, 3, 15, 20)");
        exec("insert into sp(txm, ppgg, dw, lb, ztbj, xj, kcjg, jfjs, kcsl) values('601', '茶杯', '个', '茶具', '打折', 10, 6, 1, 10)");
        onScreen.showsMessages = true;
    }

    // The keyboard is back in `field`, its window the one the manager gave it to, and the
    // refused `text` is whole selected there.
    static void expectRefusedTextSelected(QLineEdit* field, const char* text)
    {
        (void)QTest::qWaitFor([field] {
            return QApplication::focusWidget() == field && QGuiApplication::focusWindow() == field->window()->windowHandle();
        }, 5000);
        EXPECT_EQ(QApplication::focusWidget(), field) << "the keyboard is in "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "no field");
        EXPECT_EQ(field->text().toStdString(), text);
        EXPECT_EQ(field->selectedText().toStdString(), text) << field->objectName().toStdString() << " is not whole selected";
    }
    // Runs `work` inside the application's own loop, as the program opens the lock screen: a
    // window shown as a splash screen (the login, the lock screen) handles the events waiting
    // as it shows when no loop runs yet, and would take the scripted keys before its own loop.
    static void inApplicationLoop(const std::function<void()>& work)
    {
        QTimer::singleShot(0, qApp, [&work] {
            work();
            QCoreApplication::exit(0);   // the windows stay open
        });
        QApplication::exec();
    }
    // The picker of employees opened by Enter: Enter searches, Enter chooses the first.
    void picksEmployee()
    {
        onScreen.inDialog<TFyg2>([](TFyg2*) {
            press(Qt::Key_Return);
            press(Qt::Key_Return);
        });
    }

    ModalRunsOnScreen onScreen;
};

TEST_P(RetypingOnScreen, ExchangeCardShortOfPointsIsReplacedByTheNextCardTyped)
{
    menu("N306");
    onScreen.inDialog<TFtjdui1>([this](TFtjdui1* d) {
        type("8002");
        press(Qt::Key_Return);
        picksEmployee();
        press(Qt::Key_Return);   // no handler: the picker
        press(Qt::Key_Return);
        press(Qt::Key_Return);   // the date
        type("301");
        press(Qt::Key_Return);
        type("1");
        press(Qt::Key_Return);
        press(Qt::Key_Return);   // the remark: saves, 20 points wanted of 10
        expectRefusedTextSelected(d->Edit1, "8002");
        type("8001");
        EXPECT_EQ(d->Edit1->text().toStdString(), "8001");
        EXPECT_EQ(d->Edit2->text().toStdString(), "王芳");
        EXPECT_EQ(d->Edit11->text().toStdString(), "500");
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        press(Qt::Key_Escape);
    });
    QTest::mouseClick(activeFrame()->widget()->findChild<QAbstractButton*>(QStringLiteral("SB44")), Qt::LeftButton);
    EXPECT_EQ(onScreen.texts().join('|').toStdString(), "积分不够，不可兑换！");
    EXPECT_EQ(rows("select hybm, hymc, txm, sl, bcjf from duihuan").join('|').toStdString(), "8001 / 王芳 / 301 / 1 / 20");
    EXPECT_EQ(rows("select bm, zjf from kh where bm like '800%' order by bm").join('|').toStdString(), "8001 / 480|8002 / 10");
}

TEST_P(RetypingOnScreen, TillCardOfNoMemberIsReplacedByTheNextCardTyped)
{
    menu("N302");
    activeFrame()->showMaximized();
    picksEmployee();
    press(Qt::Key_Return);   // no salesperson: the picker
    (void)QTest::qWaitFor([] { return QApplication::focusWidget() == Ftjxsd1->jsr; }, 5000);
    press(Qt::Key_Return);
    type("8899");
    press(Qt::Key_Return);   // on to the code: no member has the card
    expectRefusedTextSelected(Ftjxsd1->hybm, "8899");
    type("8001");
    press(Qt::Key_Return);
    EXPECT_EQ(Ftjxsd1->hymc->text().toStdString(), "王芳");
    scan(QStringLiteral("601"));
    EXPECT_EQ(onScreen.texts().join('|').toStdString(), "会员不可为空！");
    EXPECT_EQ(rows("select txm, jg from xsglc").join('|').toStdString(), "601 / 8");
}

TEST_P(RetypingOnScreen, LockScreenPasswordRefusedIsReplacedByTheNextTyped)
{
    int result = -1;
    onScreen.inDialog<TFlikai1>([&result](TFlikai1* lock) {
        type("680");
        press(Qt::Key_Return);
        expectRefusedTextSelected(lock->Edit2, "680");
        type("681");
        press(Qt::Key_Return);
        result = lock->result();
        if (lock->isVisible())   // still locked: the test ends here
            lock->reject();
    });
    inApplicationLoop([this] { menu("N109"); });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(onScreen.texts().join('|').toStdString(), "密码错误，不可解锁！");
}

TEST_P(RetypingOnScreen, LoginPasswordRefusedIsReplacedByTheNextTyped)
{
    onScreen.inDialog<TFdl1>([](TFdl1* login) {
        press(Qt::Key_Down);   // the first operator
        press(Qt::Key_Return);
        type("680");
        press(Qt::Key_Return);
        expectRefusedTextSelected(login->Edit1, "680");
        type("681");
        press(Qt::Key_Return);
        if (login->isVisible())   // refused again: the test ends here
            login->reject();
    });
    int result = -1;
    inApplicationLoop([&result] {
        TFdl1 login;
        result = ui::runModal(&login);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(onScreen.texts().join('|').toStdString(), "用户密码不正确！");
    EXPECT_EQ(DM1->AQyhsz1->FieldByName(QStringLiteral("yhmc")).AsString().toStdString(), "系统管理员");
}

INSTANTIATE_TEST_SUITE_P(EachManager, RetypingOnScreen, ::testing::Values("openbox", "metacity"),
                         [](const ::testing::TestParamInfo<const char*>& manager) { return std::string(manager.param); });

}
