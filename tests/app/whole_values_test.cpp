// Every list window, picker and chooser, opened on rows that hold the longest values of its
// columns (13-digit codes, 14-character ticket and bill numbers, dates, long amounts, the
// walk-in customer's name), shows each of them whole in the program's font.
#include "ProgramFolderFixture.h"
#include "WholeCells.h"
#include "accounts/BillPickers.h"
#include "accounts/DebtLists.h"
#include "accounts/IncomeExpenseList.h"
#include "accounts/RepaymentLists.h"
#include "admin/Operators.h"
#include "common/LoggedIn.h"
#include "masterdata/BirthdayReminder.h"
#include "masterdata/CategoryPicker.h"
#include "masterdata/EmployeeList.h"
#include "masterdata/EmployeePicker.h"
#include "masterdata/GiftList.h"
#include "masterdata/GiftPicker.h"
#include "masterdata/GoodsList.h"
#include "masterdata/InOutType.h"
#include "masterdata/IncomeItem.h"
#include "masterdata/LevelList.h"
#include "masterdata/MemberList.h"
#include "masterdata/MemberPicker.h"
#include "masterdata/StockGoodsPicker.h"
#include "masterdata/UnitPicker.h"
#include "masterdata/VendorList.h"
#include "masterdata/VendorPicker.h"
#include "platform/types/Clock.h"
#include "sales/Commission.h"
#include "sales/ExchangeList.h"
#include "sales/SalesDetail.h"
#include "sales/SalesEntry.h"
#include "sales/SalesStat.h"
#include "sales/SalesStatQuery.h"
#include "sales/SuspendedTickets.h"
#include "sales/TicketBrowser.h"
#include "sales/TicketGoodsPicker.h"
#include "sales/TicketList.h"
#include "stock/OtherStockList.h"
#include "stock/PurchaseList.h"
#include "stock/PurchaseStatDialog.h"
#include "stock/PurchaseStatistics.h"
#include "stock/StockList.h"
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>

namespace {

// Declared ahead so that GridWindow's open function can name the fixture it is handed before the
// fixture's body appears below.
class WholeValues;

// A window with a grid, and how the user opens it on the rows.
struct GridWindow {
    // PrintTo shows this in failure messages, and the name generator at INSTANTIATE_TEST_SUITE_P
    // uses it as the test's suffix, so each must be unique and use only letters, digits or
    // underscores.
    const char* name;
    // Opens the window through the fixture's helpers and returns the widget to check; a null
    // return makes the test fail at its ASSERT_NE before any cell is looked at.
    std::function<QWidget*(WholeValues&)> open;
    friend void PrintTo(const GridWindow& w, std::ostream* os) { *os << w.name; }
};

// Runs once per GridWindow. SetUp fills every table the windows read with rows of long values, the
// parameter's open function shows one window on them, and TearDown deletes whatever was opened and
// resets the clock and operator.
class WholeValues : public ProgramFolderFixture, public ::testing::WithParamInterface<GridWindow> {
public:
    // The window shown as its menu item or caller shows it; kept to be freed after the test.
    template <class W, class... Args> W* show(W*& global, Args... args)
    {
        // Assigning through the reference puts the window in the program's own global pointer, so
        // code that reaches the window by that global finds this instance, as
        // tillOnSuspendedTicket's return does.
        global = new W(args...);
        // Held as a QPointer so that a window already destroyed when TearDown runs yields null
        // there and is not deleted twice.
        windows.emplace_back(global);
        global->show();
        QApplication::setActiveWindow(global);
        return global;
    }
    // Pickers are built with the fixture's owner widget as their parent, as a calling window would
    // pass itself.
    template <class W> W* pick(W*& global) { return show(global, &owner); }
    // A statistics list, run over all its rows by its 统计 button and dialog.
    template <class W, class Dialog> W* counted(W*& global)
    {
        W* list = show(global);
        // Registered before the click below, because that click opens the modal Dialog; the
        // handler presses its BitBtn1 so the dialog ends and the list goes on.
        user.inDialog<Dialog>([](Dialog* d) { QTest::mouseClick(d->BitBtn1, Qt::LeftButton); });
        QTest::mouseClick(list->SB66, Qt::LeftButton);
        return list;
    }
    // The till, on the suspended ticket its F5 chooser takes up.
    TFtjxsd1* tillOnSuspendedTicket()
    {
        // The chooser's reply is queued first, since the F5 key below is what opens it; pressing
        // xuan takes up the row the chooser shows.
        user.inDialog<TFxzxs1>([](TFxzxs1* chooser) { QTest::mouseClick(chooser->xuan, Qt::LeftButton); });
        QTest::keyClick(show(Ftjxsd1), Qt::Key_F5);
        return Ftjxsd1;
    }
    // Parent for the pickers and the suspended-tickets chooser; it is never shown itself.
    QWidget owner;
    // Holds every window a test opened, for TearDown to delete. Windows created by a button rather
    // than by show, like the ticket browser, are added by hand.
    std::vector<QPointer<QWidget>> windows;

protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        // The clock is fixed on the day every dated row below uses, so lists that open on today's
        // rows show them and the birthday reminder finds its member.
        Clock::set(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
        // Logs the administrator in for windows that read the logged-in operator; TearDown clears
        // it so the next test starts logged out.
        LoggedIn::operatorName = Schema::Administrator;
        // The bottle and the box of one drink: one name, two codes.
        for (const char* code : {"6920000000017", "6920000000024"})
            exec(QStringLiteral("insert into sp(txm,ppgg,dw,jj,xj,kcsl,kcjg,kcje,slt,jet,jfjs,ztbj,lb) values('%1','冰红茶','瓶',"
                                "-1234567.89,-1234567.89,-1234567.89,-1234567.89,-1234567.89,-1234567.89,-1234567.89,"
                                "-1234567.89,'打折','饮料')")
                     .arg(QLatin1String(code)));
        // Every numeric column in these rows takes the same negative amount with seven integer
        // digits and two decimals, so each number column is checked at a wide, signed value.
        exec("insert into zp(txm,ppgg,dw,sl,jg,je,jfjs) values('6920000000031','水杯','个',-1234567.89,-1234567.89,-1234567.89,-1234567.89)");
        // A member born on the day after tomorrow, as the birthday reminder opens on.
        exec("insert into kh(bm,mc,xb,dj,zk,zjf,zxf,csrq,kkrq,ztbj) values('6920000000048','司马相如','男','金卡',"
             "-1234567.89,-1234567.89,-1234567.89,'19901215','2026-12-13','可用')");
        // The level name matches the member's dj above. The employee and vendor names below recur
        // in the jsr, ghs and lx columns of later rows.
        exec("insert into dj(dj,zk) values('金卡',-1234567.89)");
        exec("insert into yg(xm,xb,zw,bm,dh,jbgz) values('张三','男','店员','前台','13900000000',-1234567.89)");
        exec("insert into ghs(mc,lxr,lxdh) values('某饮料公司','李四','13900000000')");
        // The three tables share one shape apart from the party column: ghs for cgfx, and lx for
        // rkfx and ckfx, each filled with the vendor's name.
        for (const auto& [table, party] : {std::pair{"cgfx", "ghs"}, {"rkfx", "lx"}, {"ckfx", "lx"}})
            exec(QStringLiteral("insert into %1(shbj,rq,txm,ppgg,dw,sl,jg,je,jsr,%2) values('已审核','2026-12-13','6920000000017',"
                                "'冰红茶','瓶',-1234567.89,-1234567.89,-1234567.89,'张三','某饮料公司')")
                     .arg(QLatin1String(table), QLatin1String(party)));
        // One unaudited walk-in ticket with hybm '0' and one audited member ticket, so both audit
        // marks and both kinds of buyer appear in the ticket lists.
        exec("insert into xsglz(shbj,dh,rq,hybm,hymc,hjsl,hjje,bcjf,jsr,zhidan,kdrq) values('未审核','XS202612130001','2026-12-13',"
             "'0','无卡顾客',-1234567.89,-1234567.89,-1234567.89,'张三','系统管理员','2026-12-13')");
        exec("insert into xsglz(shbj,dh,rq,hybm,hymc,hjsl,hjje,bcjf,jsr,zhidan,kdrq) values('已审核','XS202612130002','2026-12-13',"
             "'6920000000048','司马相如',-1234567.89,-1234567.89,-1234567.89,'张三','系统管理员','2026-12-13')");
        // Each ticket gets one goods line under its dh, so whichever ticket the browser or till
        // opens has a line to show.
        for (const char* number : {"XS202612130001", "XS202612130002"})
            exec(QStringLiteral("insert into xsglc(dh,bj,txm,ppgg,dw,sl,jg,je) values('%1','yz','6920000000017','冰红茶','瓶',"
                                "-1234567.89,-1234567.89,-1234567.89)")
                     .arg(QLatin1String(number)));
        exec("insert into xsfx(rq,dh,txm,ppgg,dw,sl,jg,je,cbje,maoli,hybm,hymc,jsr) values('2026-12-13','XS202612130002',"
             "'6920000000017','冰红茶','瓶',-1234567.89,-1234567.89,-1234567.89,-1234567.89,-1234567.89,'6920000000048','司马相如','张三')");
        exec("insert into duihuan(shbj,rq,txm,ppgg,dw,sl,jfjs,bcjf,hybm,hymc,jsr) values('已审核','2026-12-13','6920000000031',"
             "'水杯','个',-1234567.89,-1234567.89,-1234567.89,'6920000000048','司马相如','张三')");
        // These debt numbers recur in the repayment rows below, pairing each repayment with a debt
        // of the same dh.
        exec("insert into yffx(rq,dh,ghs,qk,jsr,kdrq) values('2026-12-13','YF202612130001','某饮料公司',-1234567.89,'张三','2026-12-13')");
        exec("insert into ysfx(rq,dh,hybm,hymc,qk,jsr,kdrq) values('2026-12-13','YS202612130001','6920000000048','司马相如',"
             "-1234567.89,'张三','2026-12-13')");
        exec("insert into fkfx(shbj,rq,dh,ghs,je,jsr) values('已审核','2026-12-13','YF202612130001','某饮料公司',-1234567.89,'张三')");
        exec("insert into skfx(shbj,rq,dh,hybm,hymc,je,jsr) values('已审核','2026-12-13','YS202612130001','6920000000048','司马相如',"
             "-1234567.89,'张三')");
        // One row each for the small lookup tables the pickers list; the loop only prefixes each
        // with "insert into".
        for (const char* row : {"lb(lb) values('饮料')", "dw(dw) values('瓶')", "rklx(lx) values('盘盈')", "cklx(lx) values('报损')",
                                "szxm(lb,xm) values('收入','房租')"})
            exec(QStringLiteral("insert into ") + QString::fromUtf8(row));
        exec("insert into szfx(rq,lb,xm,se,ze,jsr) values('2026-12-13','收入','房租',-1234567.89,-1234567.89,'张三')");
    }
    void TearDown() override
    {
        for (QPointer<QWidget>& w : windows)
            delete w.data();
        // Operator and clock are process-wide, so they are reset here before the next test's SetUp
        // sets them again.
        LoggedIn::operatorName.clear();
        Clock::set({});
        ProgramFolderFixture::TearDown();
    }
};

TEST_P(WholeValues, EveryCellAndSearchFieldShowsItsValueWhole)
{
    QWidget* window = GetParam().open(*this);
    ASSERT_NE(window, nullptr);
    expectWholeValues(window);
}

const GridWindow Windows[] = {
    {"GoodsList", [](WholeValues& t) -> QWidget* { return t.show(Fsp1); }},
    {"VendorList", [](WholeValues& t) -> QWidget* { return t.show(Fghs1); }},
    {"MemberList", [](WholeValues& t) -> QWidget* { return t.show(Fkh1); }},
    {"EmployeeList", [](WholeValues& t) -> QWidget* { return t.show(Fyg1); }},
    {"GiftList", [](WholeValues& t) -> QWidget* { return t.show(Fzp1); }},
    {"BirthdayReminder", [](WholeValues& t) -> QWidget* { return t.show(Ftixing1); }},
    {"TicketList", [](WholeValues& t) -> QWidget* { return t.show(Fxsgl1); }},
    {"TicketBrowser", [](WholeValues& t) -> QWidget* {
         // Clicking SB55 on the ticket list is what creates the browser, so Fllxsd1 is read only
         // after the click. If the click made none, null goes back and the ASSERT fails.
         QTest::mouseClick(t.show(Fxsgl1)->SB55, Qt::LeftButton);
         if (Fllxsd1)
             t.windows.emplace_back(Fllxsd1);
         return Fllxsd1;
     }},
    {"SalesEntry", [](WholeValues& t) -> QWidget* { return t.tillOnSuspendedTicket(); }},
    {"SalesDetail", [](WholeValues& t) -> QWidget* { return t.show(Fxsfx1); }},
    {"SalesStatistics", [](WholeValues& t) -> QWidget* { return t.counted<TFxstj1, TFcxxstj1>(Fxstj1); }},
    {"Commission", [](WholeValues& t) -> QWidget* {
         // BB1 is clicked before returning, so the check runs on what the list shows after the
         // click.
         QTest::mouseClick(t.show(Fxstj2)->BB1, Qt::LeftButton);
         return Fxstj2;
     }},
    {"ExchangeList", [](WholeValues& t) -> QWidget* { return t.show(Fduihuan1); }},
    {"PurchaseList", [](WholeValues& t) -> QWidget* { return t.show(Fcgfx1); }},
    {"OtherStockInList", [](WholeValues& t) -> QWidget* { return t.show(Frkfx1); }},
    {"OtherStockOutList", [](WholeValues& t) -> QWidget* { return t.show(Fckfx1); }},
    {"PurchaseStatistics", [](WholeValues& t) -> QWidget* { return t.counted<TFcgtj1, TFcxcgtj1>(Fcgtj1); }},
    {"StockList", [](WholeValues& t) -> QWidget* { return t.show(Fkcfx1); }},
    {"ShopDebts", [](WholeValues& t) -> QWidget* { return t.show(Fyffx1); }},
    {"CustomerDebts", [](WholeValues& t) -> QWidget* { return t.show(Fysfx1); }},
    {"ShopRepayments", [](WholeValues& t) -> QWidget* { return t.show(Ffkfx1); }},
    {"CustomerRepayments", [](WholeValues& t) -> QWidget* { return t.show(Fskfx1); }},
    {"IncomeExpenseList", [](WholeValues& t) -> QWidget* { return t.show(Fszfx1); }},
    {"Operators", [](WholeValues& t) -> QWidget* { return t.show(Fyhsz1); }},
    {"StockGoodsPicker", [](WholeValues& t) -> QWidget* { return t.pick(Fsp2); }},
    {"TicketGoodsPicker", [](WholeValues& t) -> QWidget* { return t.show(Fsp3); }},
    {"VendorPicker", [](WholeValues& t) -> QWidget* { return t.pick(Fghs2); }},
    {"MemberPicker", [](WholeValues& t) -> QWidget* { return t.pick(Fkh2); }},
    {"EmployeePicker", [](WholeValues& t) -> QWidget* { return t.pick(Fyg2); }},
    {"GiftPicker", [](WholeValues& t) -> QWidget* { return t.pick(Fzp2); }},
    {"CategoryPicker", [](WholeValues& t) -> QWidget* { return t.pick(Flb1); }},
    {"UnitPicker", [](WholeValues& t) -> QWidget* { return t.pick(Fdw1); }},
    {"StockInTypePicker", [](WholeValues& t) -> QWidget* { return t.pick(Frklx1); }},
    {"StockOutTypePicker", [](WholeValues& t) -> QWidget* { return t.pick(Fcklx1); }},
    {"IncomeItemPicker", [](WholeValues& t) -> QWidget* { return t.pick(Fszxm1); }},
    {"LevelPicker", [](WholeValues& t) -> QWidget* { return t.pick(Fdj1); }},
    {"ShopBillPicker", [](WholeValues& t) -> QWidget* { return t.pick(Fxzyf1); }},
    {"CustomerBillPicker", [](WholeValues& t) -> QWidget* { return t.pick(Fxzys1); }},
    // The entry screen passes its walk-in customer in.
    {"SuspendedTickets", [](WholeValues& t) -> QWidget* {
         // Built directly with owner as parent instead of from the till, so the fields the till
         // would fill are filled here by hand.
         Fxzxs1 = new TFxzxs1(&t.owner);
         t.windows.emplace_back(Fxzxs1);
         // Set before show, so the chooser is first shown with both walk-in values in its fields.
         Fxzxs1->Edit1->setText(Schema::WalkInCard);
         Fxzxs1->Edit2->setText(Schema::WalkInName);
         Fxzxs1->show();
         return Fxzxs1;
     }},
};

// The generator returns each entry's name, giving test names such as
// EachWindow/WholeValues.EveryCellAndSearchFieldShowsItsValueWhole/GoodsList.
INSTANTIATE_TEST_SUITE_P(EachWindow, WholeValues, ::testing::ValuesIn(Windows),
                         [](const ::testing::TestParamInfo<GridWindow>& each) { return std::string(each.param.name); });

}
