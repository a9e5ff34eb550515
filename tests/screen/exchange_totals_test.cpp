// The points exchange list worked with the keyboard on the real screen, the main window
// maximised under the window manager: after each save in the exchange dialog the list's
// totals are those of the rows it shows, while the dialog stands open and after it closed.
#include "ScreenFixture.h"
#include "masterdata/EmployeePicker.h"
#include "platform/ui/StatusBar.h"
#include "sales/ExchangeDialog.h"
#include "sales/ExchangeList.h"

namespace {

class ExchangeOnScreen : public OnScreen {
protected:
    void SetUp() override
    {
        OnScreen::SetUp();
        if (IsSkipped())
            return;
        exec("insert into kh(bm, mc, zjf, ztbj) values('8001', '王芳', 100, '可用')");
        exec("insert into yg(xm) values('小张')");
        exec("insert into zp(txm, ppgg, dw, sl, jg, je, jfjs) values('2001', '雨伞', '把', 10, 15, 150, 20)");
    }

    // The quantity and points panels of the list.
    static QString totals()
    {
        return Fduihuan1->StatusBar1->panelText(2) + QStringLiteral(" / ") + Fduihuan1->StatusBar1->panelText(4);
    }
    // The rows the list shows: state, gift, quantity, points.
    static QString shownRows()
    {
        QStringList out;
        const QAbstractItemModel* m = Fduihuan1->DBGrid1->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << QStringList{m->index(r, 0).data().toString(), m->index(r, 3).data().toString(),
                               m->index(r, 5).data().toString(), m->index(r, 7).data().toString()}.join(QLatin1Char(' '));
        return out.join(QLatin1Char('|'));
    }
    ModalRunsOnScreen onScreen;
};

TEST_F(ExchangeOnScreen, TheTotalsFollowEachSaveOfTheDialogOpenedFromTheList)
{
    menu("N306");
    ASSERT_NE(Fduihuan1, nullptr);
    EXPECT_EQ(totals().toStdString(), "0 / 0");
    // 新增: the card, Enter to the handler (picked), the date, the gift code, Enter to the
    // quantity typed over its 0, Enter to the remark and Enter saves; Esc closes.
    onScreen.inDialog<TFtjdui1>([](TFtjdui1*) {
        type(QStringLiteral("8001"));
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        type(QStringLiteral("2001"));
        press(Qt::Key_Return);
        type(QStringLiteral("1"));
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        EXPECT_EQ(shownRows().toStdString(), "已审核 雨伞 1 20");
        EXPECT_EQ(totals().toStdString(), "1 / 20") << "while the dialog stands open";
        press(Qt::Key_Escape);
    });
    onScreen.inDialog<TFyg2>([](TFyg2*) {   // opened by Enter in the empty handler: Enter on to the list, Enter chooses
        press(Qt::Key_Return);
        press(Qt::Key_Return);
    });
    QTest::mouseClick(Fduihuan1->SB44, Qt::LeftButton);
    EXPECT_EQ(totals().toStdString(), "1 / 20") << "after the dialog closed";

    // 反审, then 修改 of the reversed row: Enter from the card through the handler, the date and
    // the code to the quantity, 2 typed over it, Enter to the remark and Enter saves.
    onScreen.answers = {ui::Answer::Ok};
    QTest::mouseClick(Fduihuan1->SB33, Qt::LeftButton);
    EXPECT_EQ(shownRows().toStdString(), "未审核 雨伞 1 20");
    onScreen.inDialog<TFtjdui1>([](TFtjdui1*) {
        for (int field = 0; field < 4; ++field)
            press(Qt::Key_Return);
        type(QStringLiteral("2"));
        press(Qt::Key_Return);
        press(Qt::Key_Return);
    });
    QTest::mouseClick(Fduihuan1->SB55, Qt::LeftButton);
    EXPECT_EQ(shownRows().toStdString(), "已审核 雨伞 2 40");
    EXPECT_EQ(totals().toStdString(), "2 / 40") << "after a modify";
    EXPECT_EQ(rows("select shbj, sl, bcjf from duihuan").join('|').toStdString(), "已审核 / 2 / 40");
    EXPECT_EQ(rows("select zjf from kh where bm='8001'").join('|').toStdString(), "60");
    EXPECT_EQ(onScreen.texts(), QStringList{QStringLiteral("确定要反审么？")});
}

}
