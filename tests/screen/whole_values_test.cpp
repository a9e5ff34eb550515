// The values some columns and fields exist to show (a whole ticket number, a 13-digit code, a
// whole date) are shown whole in the program's font, in each window as it opens.
#include "ScreenFixture.h"
#include "../app/WholeCells.h"
#include "masterdata/GoodsList.h"
#include "sales/Commission.h"
#include "sales/SalesEntry.h"
#include "sales/SuspendedTickets.h"
#include "sales/TicketBrowser.h"
#include "sales/TicketList.h"
#include "stock/PurchaseList.h"
#include "stock/StockList.h"
#include <QLabel>

namespace {

const QString Code = QStringLiteral("6920000000017");

class WholeValues : public OnScreen {
protected:
    void SetUp() override
    {
        OnScreen::SetUp();
        if (IsSkipped())
            return;
        exec("insert into sp(txm, ppgg, dw, lb, ztbj, xj, kcjg, kcsl) values('" + Code + "', '茶杯', '个', '茶具', '打折', 10, 6, 10)");
        exec("insert into cgfx(shbj, rq, txm, ppgg, dw, sl, jg, je) values('已审核', '2026-12-13', '" + Code + "', '茶杯', '个', 1, 6, 6)");
        exec("insert into xsglz(shbj, dh, kdrq, rq, hybm, hymc, hjsl, hjje) values('已审核', 'XS202612130001', '2026-12-13', "
             "'2026-12-13', '0', '无卡顾客', 1, 10)");
        exec("insert into xsglc(dh, bj, txm, ppgg, dw, sl, jg, je) values('XS202612130001', 'yz', '" + Code + "', '茶杯', '个', 1, 10, 10)");
    }

    // A control is as wide as it needs to show its text in the program's font, and a label's
    // text, placed as the label aligns it, lies within the label.
    // It lies within the window's frame, and the frame within the area that shows it.
    static void expectWholeControl(QWidget* control, QMdiSubWindow* frame)
    {
        const std::string name = control->metaObject()->className() + (" " + control->objectName().toStdString());
        EXPECT_GE(control->width(), control->minimumSizeHint().width()) << name;
        EXPECT_TRUE(frame->contentsRect().contains(QRect(control->mapTo(frame, QPoint()), control->size()))) << name;
        EXPECT_TRUE(frame->parentWidget()->rect().contains(frame->geometry())) << name;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            const QRect room = label->contentsRect();
            const QRect text = label->fontMetrics().boundingRect(room, int(label->alignment()), label->text());
            EXPECT_TRUE(room.contains(text)) << label->text().toStdString() << " needs " << text.width() << " px, has " << room.width();
        }
    }
};

TEST_F(WholeValues, TicketNumbersCodesAndDatesInTheListsAndTheBrowser)
{
    menu("N201");
    expectWholeCells(Fsp1->DBGrid1);
    menu("N301");
    expectWholeCells(Fcgfx1->DBGrid1);
    menu("N401");
    expectWholeCells(Fxsgl1->DBGrid1);
    QTest::mouseClick(Fxsgl1->SB55, Qt::LeftButton);
    ASSERT_NE(Fllxsd1, nullptr);
    expectWholeCells(Fllxsd1->DBGrid1);
    expectWholeField(Fllxsd1->dh);
    expectWholeField(Fllxsd1->rq);
}

// At the smallest screen shops use, the stock list shows the whole codes and the till's F5
// chooser the walk-in customer it is given.
TEST_F(WholeValues, TheStockListAndTheSuspendedTicketsShowWholeAt1024x768)
{
    exec("update xsglz set shbj='未审核'");
    ASSERT_TRUE(showNormalAt(Fmain1, QRect(0, 0, 1024, 768)));
    menu("N407");
    ASSERT_NE(Fkcfx1, nullptr);
    expectWholeValues(Fkcfx1);
    menu("N302");
    ASSERT_NE(Ftjxsd1, nullptr);
    ModalRunsOnScreen onScreen;
    onScreen.inDialog<TFxzxs1>([](TFxzxs1* chooser) {
        EXPECT_EQ(chooser->Edit2->text(), Schema::WalkInName);
        expectWholeValues(chooser);
        press(Qt::Key_Escape);
    });
    Ftjxsd1->BB2->click();
}

// The commission window's selection (员　　工 and its field, the date range, the buttons) shows
// whole at the screen sizes shops use, the window maximised and not, within the window's frame;
// the grid keeps its widths.
TEST_F(WholeValues, TheCommissionSelectionShowsWholeAtTheScreenSizesShopsUse)
{
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 800), QSize(1366, 768)})
        for (const bool maximised : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1x%2%3").arg(screen.width()).arg(screen.height()).arg(maximised ? " maximised" : "").toStdString());
            ASSERT_TRUE(showNormalAt(Fmain1, QRect(QPoint(0, 0), screen)));
            // Maximised as a shop keeps its windows: opened over the goods list kept maximised.
            if (maximised) {
                menu("N201");
                activeFrame()->showMaximized();
            }
            menu("N404");
            ASSERT_NE(Fxstj2, nullptr);
            EXPECT_EQ(activeFrame()->isMaximized(), maximised);
            for (QWidget* control : Fxstj2->Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                expectWholeControl(control, activeFrame());
            EXPECT_EQ(Fxstj2->DBGrid1->columnWidth(0), 305);
            ui::ChildForm::area()->closeAllSubWindows();
            ASSERT_TRUE(QTest::qWaitFor([] { return !Fxstj2 && !Fsp1; }, 3000));   // freed once closed
        }
}

}
