/*
 * Tests every menu item that opens a list window. Each row of Windows names the item, its toolbar
 * button if any, a getter for the window's global pointer, the caption, and the data-module query
 * with the exact SQL it must hold once open. One parameterized test opens each window and reopens
 * it, expecting the same window brought to the front. The clock is pinned so that date filters in
 * the statements are fixed. The MenuRights tests check that the member and stock lists obey the
 * logged-in operator's rights.
 */
#include "MainWindowFixture.h"
#include "admin/Operators.h"
#include "masterdata/EmployeeList.h"
#include "masterdata/GiftList.h"
#include "masterdata/GoodsList.h"
#include "masterdata/MemberList.h"
#include "masterdata/VendorList.h"
#include "platform/types/Clock.h"
#include "sales/Commission.h"
#include "sales/SalesDetail.h"
#include "sales/SalesEntry.h"
#include "sales/SalesStat.h"
#include "sales/TicketList.h"
#include "stock/PurchaseList.h"
#include "stock/PurchaseStatistics.h"
#include "stock/StockList.h"
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

// A menu item, the toolbar button that clicks it (none when null), the window it opens with
// its caption, and the statement the window's query holds once open ("" for a statistics
// list, which opens empty with its query closed).
struct MenuWindow {
    const char* item;
    const char* button;
    // Read after the item fires, because the window's global pointer is set only when the window
    // opens.
    std::function<QWidget*()> window;
    const char* caption;
    // A pointer to a TDM1 member, applied to the data module DM1 with .*.
    Query* TDM1::*query;
    const char* statement;
    // Lets gtest print a row by its item name.
    friend void PrintTo(const MenuWindow& m, std::ostream* os) { *os << m.item; }
};

class MenuWindows : public MainWindowFixture, public ::testing::WithParamInterface<MenuWindow> {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The pinned day appears in the date filters and in the new till's ticket number.
        Clock::set(QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        Clock::set({});
    }
};

// The item opens its window as a child of the main window; the item again, or its toolbar
// button, brings that same window to the front instead of a second one.
TEST_P(MenuWindows, OpenTheirWindowOnceOnItsStatement)
{
    const MenuWindow& m = GetParam();
    showMainFor(Schema::Administrator);
    QAction* item = Fmain1->findChild<QAction*>(QLatin1String(m.item));
    ASSERT_NE(item, nullptr);
    item->trigger();
    const QPointer<QWidget> opened = m.window();
    ASSERT_FALSE(opened.isNull());
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(opened->parentWidget()));
    EXPECT_EQ(opened->windowTitle(), QString::fromUtf8(m.caption));
    const Query* query = DM1->*m.query;
    // An empty statement marks a statistics list, which opens with its query closed.
    EXPECT_EQ(query->Active(), *m.statement != '\0');
    if (query->Active()) {
        // The full SQL text, line breaks included, must match.
        EXPECT_EQ(query->SQL.Text().toStdString(), m.statement);
    }

    // With no toolbar button, the second open comes from the item itself.
    if (m.button)
        QTest::mouseClick(Fmain1->findChild<QToolButton*>(QLatin1String(m.button)), Qt::LeftButton);
    else
        item->trigger();
    EXPECT_EQ(m.window(), opened.data());
    ASSERT_NE(Fmain1->mdiArea->activeSubWindow(), nullptr);
    // The reopened window is the active subwindow.
    EXPECT_EQ(Fmain1->mdiArea->activeSubWindow()->widget(), opened.data());
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(QLatin1Char('|')).toStdString();
}

const MenuWindow Windows[] = {
    {"N201", "SpeedButton3", [] { return Fsp1; }, "商品资料", &TDM1::AQsp1, "SELECT * FROM sp\norder by id"},
    {"N202", "SpeedButton1", [] { return Fghs1; }, "厂商资料", &TDM1::AQghs1, "SELECT * FROM ghs\norder by id"},
    {"N203", "SpeedButton2", [] { return Fkh1; }, "会员资料", &TDM1::AQkh1, "SELECT * FROM kh\norder by id"},
    {"N204", nullptr, [] { return Fyg1; }, "员工资料", &TDM1::AQyg1, "SELECT * FROM yg\norder by id"},
    {"N206", nullptr, [] { return Fzp1; }, "赠品资料", &TDM1::AQzp1, "SELECT * FROM zp\norder by id"},
    {"N301", "SpeedButton4", [] { return Fcgfx1; }, "采购入库", &TDM1::AQcgfx1,
     "SELECT * FROM cgfx\nwhere rq='2026-03-15'\norder by id"},
    {"N302", "SpeedButton5", [] { return Ftjxsd1; }, "新增销售出库单", &TDM1::AQxsc1,
     "SELECT * FROM xsglc\nwhere dh='XS202603150001'\nand bj<>'dz'\norder by id"},   // no other counter's unstored lines
    {"N401", nullptr, [] { return Fxsgl1; }, "销售出库单", &TDM1::AQxsz1, "SELECT * FROM xsglz\nwhere rq='2026-03-15'\norder by dh"},
    {"N402", nullptr, [] { return Fxsfx1; }, "销售明细表", &TDM1::AQxsfx1, "SELECT * FROM xsfx\nwhere rq='2026-03-15'\norder by id"},
    {"N403", nullptr, [] { return Fxstj1; }, "销售统计表", &TDM1::AQxstj1, ""},
    {"N404", nullptr, [] { return Fxstj2; }, "员工提成表", &TDM1::AQxstj2, ""},
    {"N406", nullptr, [] { return Fcgtj1; }, "采购统计表", &TDM1::AQcgtj1, ""},
    {"N407", "SpeedButton6", [] { return Fkcfx1; }, "库存明细表", &TDM1::AQkcfx1, "SELECT * FROM sp\norder by id"},
};

// Each test instance is named after its menu item, for example
// EachItem/MenuWindows.OpenTheirWindowOnceOnItsStatement/N201.
INSTANTIATE_TEST_SUITE_P(EachItem, MenuWindows, ::testing::ValuesIn(Windows),
                         [](const ::testing::TestParamInfo<MenuWindow>& each) { return std::string(each.param.item); });

using MenuRights = MainWindowFixture;

TEST_F(MenuRights, TheOperatorShownInTheMainWindowDecidesWhoMayModifyMembers)
{
    // 会员管理 opens the member list, but the edit button still checks the right to modify member
    // records.
    addOperator("收银员", {"会员管理"});
    exec("insert into kh (bm,mc) values('1','甲')");
    showMainFor("收银员");
    Fmain1->N203->trigger();
    ASSERT_NE(Fkh1, nullptr);
    // SB55 is refused with one message, and no dialog opens.
    QTest::mouseClick(Fkh1->SB55, Qt::LeftButton);
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.last().text, "对不起，你无权修改会员资料！");
    EXPECT_TRUE(user.modalClasses.empty());
}

// The stock list opens for anyone and obeys the logged-in operator's stock rights.
TEST_F(MenuRights, TheStockListHidesTheValueAndRefusesTheResetWithoutTheirRights)
{
    addOperator(QStringLiteral("收银员"), {QStringLiteral("销售管理")});
    showMainFor(QStringLiteral("收银员"));
    QTest::mouseClick(Fmain1->SpeedButton6, Qt::LeftButton);
    ASSERT_NE(Fkcfx1, nullptr);
    // Column 5, the stock value, is hidden without the price right; the reset button is refused.
    EXPECT_TRUE(Fkcfx1->DBGrid1->isColumnHidden(5));   // 库存金额
    QTest::mouseClick(Fkcfx1->SB55, Qt::LeftButton);
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.last().text, QStringLiteral("你无权归零库存！"));
}

}
