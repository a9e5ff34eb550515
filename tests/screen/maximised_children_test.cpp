// Child windows kept maximised, as a shop keeps them: one opened over a maximised one fills
// the area as well, and a window shown again (the frame restores or maximises it beside
// another) keeps the rows it shows and the row chosen in them.
#include "ScreenFixture.h"
#include "sales/TicketBrowser.h"
#include "sales/TicketList.h"
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

class MaximisedChildren : public OnScreen {
protected:
    void SetUp() override
    {
        OnScreen::SetUp();
        if (IsSkipped())
            return;
        for (const char* number : {"XS202612130001", "XS202612130002", "XS202612130003"})
            exec(QStringLiteral("insert into xsglz(shbj, dh, kdrq, rq, hybm, hymc, hjsl, hjje) values('已审核', '%1', "
                                "'2026-12-13', '2026-12-13', '0', '无卡顾客', 1, 10)").arg(QLatin1String(number)));
    }
    QMdiArea* area() { return ui::ChildForm::area(); }
    QString chosenTicket() { return DM1->AQxsz1->FieldByName(QStringLiteral("dh")).AsString(); }
};

TEST_F(MaximisedChildren, AChildOpenedOverAMaximisedOneFillsTheArea)
{
    menu("N201");
    area()->activeSubWindow()->showMaximized();
    menu("N401");
    QMdiSubWindow* list = area()->activeSubWindow();
    ASSERT_EQ(list->widget(), Fxsgl1);
    EXPECT_TRUE(list->isMaximized());
    EXPECT_EQ(list->geometry(), area()->viewport()->rect());
}

TEST_F(MaximisedChildren, TheBrowserOpensOnTheTicketChosenInTheMaximisedList)
{
    menu("N401");
    area()->activeSubWindow()->showMaximized();
    QTest::keyClick(Fxsgl1->DBGrid1, Qt::Key_Down);
    ASSERT_EQ(chosenTicket(), "XS202612130002");
    QTest::mouseClick(Fxsgl1->SB55, Qt::LeftButton);
    ASSERT_NE(Fllxsd1, nullptr);
    EXPECT_EQ(Fllxsd1->dh->text(), "XS202612130002");
    // Back in the list, its rows and its row as they were.
    menu("N401");
    EXPECT_EQ(area()->activeSubWindow()->widget(), Fxsgl1);
    EXPECT_EQ(DM1->AQxsz1->RecordCount(), 3);
    EXPECT_EQ(chosenTicket(), "XS202612130002");
    EXPECT_EQ(Fxsgl1->DBGrid1->currentIndex().row(), 1);
}

}
