// The till worked with the keyboard and a scanner alone on the real screen, the main window
// maximised under the window manager: after each dialog the till opens, the keyboard is back
// in the till, so the next scan becomes a line of the ticket on it.
#include "ChooserKeys.h"
#include "ScreenFixture.h"
#include "masterdata/EmployeePicker.h"
#include "sales/LineEditor.h"
#include "sales/SalesEntry.h"

namespace {

const QString Cup = QStringLiteral("6901234500042");

class TillOnScreen : public OnScreen {
protected:
    void SetUp() override
    {
        OnScreen::SetUp();
        if (IsSkipped())
            return;
        exec("insert into sp(txm, ppgg, dw, lb, ztbj, xj, kcjg, jfjs, kcsl) values('" + Cup + "', '茶杯', '个', '茶具', '打折', 10, 6, 1, 10)");
        exec("insert into yg(xm) values('小张')");
        exec("insert into kh(bm, mc, dj, zk, zjf, ztbj) values('88000001', '王芳', '金卡', 0.8, 120, '可用')");
        // Her ticket suspended earlier today: one cup at her price.
        exec("insert into xsglz(shbj, dh, kdrq, rq, jsr, hybm, hymc, bcjf, hjsl, hjje) values('未审核', 'XS202612130001', "
             "'2026-12-13', '2026-12-13', '小张', '88000001', '王芳', 8, 1, 8)");
        exec("insert into xsglc(dh, bj, txm, ppgg, dw, zkbj, sl, yjg, zk, jg, je, jfjs, bcjf, cbjg, cbje, maoli) values("
             "'XS202612130001', 'yz', '" + Cup + "', '茶杯', '个', '打折', 1, 10, 0.8, 8, 8, 1, 8, 6, 6, 2)");
    }

    // The keyboard is back in the till's field, the main window active, once the window
    // manager has done what a closed dialog left it to do.
    void expectKeyboardIn(QWidget* field, const char* after)
    {
        SCOPED_TRACE(after);
        (void)QTest::qWaitFor([field] { return QApplication::focusWidget() == field; }, 3000);
        EXPECT_EQ(QApplication::activeWindow(), Fmain1);
        EXPECT_EQ(QApplication::focusWidget(), field) << "the keyboard is in "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "no field");
    }

    ModalRunsOnScreen onScreen;
};

TEST_F(TillOnScreen, AfterTakingUpHerSuspendedTicketTheNextScanIsALineOfItAtHerPrice)
{
    menu("N302");
    ASSERT_NE(Ftjxsd1, nullptr);
    activeFrame()->showMaximized();
    expectKeyboardIn(Ftjxsd1->jsr, "the till opened");
    // Enter in the empty salesperson field: the picker, whose first row Enter chooses.
    onScreen.inDialog<TFyg2>([](TFyg2*) {
        press(Qt::Key_Return);
        press(Qt::Key_Return);
    });
    press(Qt::Key_Return);
    ASSERT_EQ(Ftjxsd1->jsr->text(), "小张");
    expectKeyboardIn(Ftjxsd1->jsr, "the salesperson picker closed");
    // A walk-in customer's cup, suspended with F8: the keyboard waits in the card field.
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    scan(Cup);
    press(Qt::Key_F8);
    expectKeyboardIn(Ftjxsd1->hybm, "the walk-in ticket suspended");
    // F5: in the chooser her card replaces the walk-in card as the search and the name is
    // emptied; Enter searches, and Enter in the list takes her ticket up.
    onScreen.inDialog<TFxzxs1>([](TFxzxs1* chooser) {
        EXPECT_EQ(frameTitle(chooser).toStdString(), "选择挂单（未审销售单）");
        takeUpByCard(chooser, QStringLiteral("88000001"), press, type);
    });
    press(Qt::Key_F5);
    ASSERT_EQ(Ftjxsd1->dh->text(), "XS202612130001");
    expectKeyboardIn(Ftjxsd1->txm, "her ticket taken up");
    scan(Cup);
    EXPECT_EQ(Ftjxsd1->hybm->text().toStdString(), "88000001");
    EXPECT_EQ(Ftjxsd1->hymc->text().toStdString(), "王芳");
    EXPECT_EQ(rows("select jg, je, bcjf from xsglc where dh='XS202612130001' order by id").join('|').toStdString(), "8 / 8 / 8|8 / 8 / 8");
    // F11 and Esc in the quantity editor keep the quantity: the keyboard is back in the code.
    onScreen.inDialog<TFxgxsmx1>([](TFxgxsmx1*) { press(Qt::Key_Escape); });
    press(Qt::Key_F11);
    expectKeyboardIn(Ftjxsd1->txm, "the quantity editor closed");
    press(Qt::Key_F8);
    EXPECT_EQ(rows("select dh, hybm, hymc, hjsl, hjje, bcjf from xsglz order by dh").join('|').toStdString(),
              "XS202612130001 / 88000001 / 王芳 / 2 / 16 / 16|XS202612130002 / 0 / 无卡顾客 / 1 / 10 / 0");
    EXPECT_TRUE(onScreen.messages.empty());
}

}
