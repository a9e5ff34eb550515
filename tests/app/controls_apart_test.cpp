// Every dialog, list window and entry screen, opened as the user opens it (its menu item, then
// the buttons named on the way) and shown at the size it opens with: no visible control
// overlaps another in the same parent, so none covers another's text.
#include "MainWindowFixture.h"
#include "app/Login.h"
#include "masterdata/BirthdayReminder.h"
#include "platform/types/Clock.h"
#include "sales/SalesEntry.h"
#include "sales/SuspendedTickets.h"
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTest>
#include <functional>

namespace {

// A control's parts that Qt's own compound controls arrange inside it (a grid's headers and
// scroll bars, a date picker's field) are not controls of the window.
bool arrangesItsOwnParts(const QWidget* w)
{
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
           || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
           || qobject_cast<const QTabBar*>(w);
}

// A picture and nothing else, as a chart is, is the ground the controls on it stand on.
bool ground(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    return label && label->text().isEmpty() && !label->pixmap().isNull();
}

std::string described(const QWidget* w)
{
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    const QRect r = w->geometry();
    return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName()).toStdString()
           + (text.isEmpty() ? "" : " \"" + text.toStdString() + "\"") + " at " + std::to_string(r.x()) + "," + std::to_string(r.y())
           + " " + std::to_string(r.width()) + "x" + std::to_string(r.height());
}

void expectControlsApart(QWidget* window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);   // laid out for what it shows
    std::vector<QWidget*> parents{window};
    while (!parents.empty()) {
        QWidget* parent = parents.back();
        parents.pop_back();
        std::vector<QWidget*> shown;
        for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !child->isWindow())
                shown.push_back(child);
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()) && !ground(shown[i]) && !ground(shown[j]))
                    << window->metaObject()->className() << ": " << described(shown[i]) << " overlaps " << described(shown[j])
                    << " in " << described(parent);
        for (QWidget* child : shown)
            if (!arrangesItsOwnParts(child))
                parents.push_back(child);
    }
}

class ControlsApart;

// A window and the way the user opens it.
struct Opened {
    const char* name;
    std::function<void(ControlsApart&)> open;   // opens the window and checks it as shown
    friend void PrintTo(const Opened& o, std::ostream* os) { *os << o.name; }
};

class ControlsApart : public MainWindowFixture, public ::testing::WithParamInterface<Opened> {
public:
    using MainWindowFixture::user;

    // From the main window, each component in turn: a menu item, then buttons (or a function key
    // where the window has the keyboard) of the window each one opens, child window or dialog.
    // The window the last one opens is checked as it is shown.
    void along(const QStringList& path) { walk(main, path); }

    void walk(QWidget* window, QStringList path)
    {
        if (path.isEmpty()) {
            expectControlsApart(window);
            return;
        }
        const QString component = path.takeFirst();
        bool modal = false;
        user.inDialog<QDialog>([this, path, &modal](QDialog* dialog) {
            modal = true;
            walk(dialog, path);
        });
        QWidget* before = activeChild();
        press(window, component);
        if (modal)
            return;
        user.modalSteps.pop_back();
        QWidget* child = activeChild();
        ASSERT_TRUE(child && child != before) << component.toStdString() << " opened no window";
        walk(child, path);
    }

    // The till on the ticket suspended earlier, taken up with F5.
    ControlsApart& tillOnSuspendedTicket()
    {
        main->findChild<QAction*>(QStringLiteral("N302"))->trigger();
        user.inDialog<TFxzxs1>([](TFxzxs1* chooser) { QTest::mouseClick(chooser->xuan, Qt::LeftButton); });
        press(Ftjxsd1, QStringLiteral("F5"));
        return *this;
    }

protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Clock::set(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
        // One row of each kind, so that every window has something to open on; a member whose
        // birthday is the day after tomorrow opens the reminder.
        exec("insert into sp(lb, txm, ppgg, dw, jj, xj, kcsl, kcjg, kcje, ztbj, jfjs) values('饮料', '02', '可乐', '箱', 2, 10, 10, 2, 20, '打折', 1)");
        exec("insert into kh(bm, mc, xb, dj, zk, csrq, ztbj) values('88000001', '王芳', '女', '无卡顾客', 1, '19811215', '可用')");
        exec("insert into xsglz(shbj, dh, rq, kdrq, hybm, hymc, hjsl, hjje, jsr) values('未审核', 'XS202612130001', '2026-12-13', "
             "'2026-12-13', '0', '无卡顾客', 1, 10, '张三')");
        exec("insert into xsglc(dh, bj, txm, ppgg, dw, zkbj, sl, yjg, zk, jg, je, jfjs, cbjg) values('XS202612130001', 'yz', '02', "
             "'可乐', '箱', '打折', 1, 10, 1, 10, 10, 1, 2)");
        showMainFor(Schema::Administrator);
        main->resize(1024, 768);   // as a shop keeps it maximised on the smallest screen in use
        QApplication::setActiveWindow(main);
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        Clock::set({});
    }

private:
    QWidget* activeChild() const
    {
        QMdiSubWindow* frame = main->findChild<QMdiArea*>()->activeSubWindow();
        return frame ? frame->widget() : nullptr;
    }
    // A menu item, a button by its component name, or a function key sent where the keyboard is.
    static void press(QWidget* window, const QString& component)
    {
        if (auto* item = window->findChild<QAction*>(component)) {
            item->trigger();
        } else if (auto* button = window->findChild<QAbstractButton*>(component)) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            const QKeySequence key(component);
            ASSERT_FALSE(key.isEmpty()) << "no " << component.toStdString() << " in " << window->metaObject()->className();
            QWidget* focused = window->focusWidget();
            QTest::keyClick(focused ? focused : window, Qt::Key(key[0].key()));
        }
    }
};

TEST_P(ControlsApart, NoControlCoversAnother)
{
    GetParam().open(*this);
}

Opened along(const char* name, const QStringList& path)
{
    return {name, [path](ControlsApart& t) { t.along(path); }};
}

const Opened Windows[] = {
    {"MainWindow", [](ControlsApart&) { expectControlsApart(Fmain1); }},
    {"Login", [](ControlsApart& t) {
         t.user.inDialog<TFdl1>([](TFdl1* login) { expectControlsApart(login); });
         TFdl1 login;
         login.showModal();
     }},
    {"BirthdayReminder", [](ControlsApart&) {
         ASSERT_NE(Ftixing1, nullptr);
         expectControlsApart(Ftixing1);
     }},
    along("ShopInformation", {"N101"}),
    along("Operators", {"N102"}),
    along("NewOperator", {"N102", "BitBtn1"}),
    along("Rights", {"N102", "BitBtn4"}),
    along("ClearData", {"N104"}),
    along("Backup", {"N105"}),
    along("Restore", {"N106"}),
    along("Compaction", {"N107"}),
    along("LockScreen", {"N109"}),
    along("ChangeMyPassword", {"N110"}),
    along("GoodsList", {"N201"}),
    along("GoodsImport", {"N201", "SB33"}),
    along("GoodsDialog", {"N201", "SB44"}),
    along("CategoryPicker", {"N201", "SB44", "SpeedButton1"}),
    along("CategoryDialog", {"N201", "SB44", "SpeedButton1", "xin"}),
    along("UnitPicker", {"N201", "SB44", "SpeedButton2"}),
    along("UnitDialog", {"N201", "SB44", "SpeedButton2", "xin"}),
    along("GoodsQuery", {"N201", "SB77"}),
    along("PictureViewer", {"N201", "SBpic"}),
    along("PrintPreview", {"N201", "SB88"}),
    along("VendorList", {"N202"}),
    along("VendorDialog", {"N202", "SB44"}),
    along("VendorQuery", {"N202", "SB77"}),
    along("MemberList", {"N203"}),
    along("MemberDialog", {"N203", "SB44"}),
    along("LevelPicker", {"N203", "SB44", "SpeedButton1"}),
    along("LevelDialog", {"N203", "SB44", "SpeedButton1", "xin"}),
    along("MemberQuery", {"N203", "SB77"}),
    along("EmployeeList", {"N204"}),
    along("EmployeeDialog", {"N204", "SB66"}),
    along("GiftList", {"N206"}),
    along("GiftDialog", {"N206", "SB44"}),
    along("GiftQuery", {"N206", "SB77"}),
    along("PurchaseList", {"N301"}),
    along("PurchaseDialog", {"N301", "SB44"}),
    along("VendorPicker", {"N301", "SB44", "SpeedButton1"}),
    along("EmployeePicker", {"N301", "SB44", "SpeedButton2"}),
    along("StockGoodsPicker", {"N301", "SB44", "SpeedButton3"}),
    along("PurchaseQuery", {"N301", "SB77"}),
    along("SalesEntry", {"N302"}),
    along("TicketGoodsPicker", {"N302", "SpeedButton3"}),
    along("SuspendedTickets", {"N302", "F5"}),
    {"LineEditor", [](ControlsApart& t) { t.tillOnSuspendedTicket().walk(Ftjxsd1, {"F11"}); }},
    {"Checkout", [](ControlsApart& t) { t.tillOnSuspendedTicket().walk(Ftjxsd1, {"F7"}); }},
    along("OtherStockInList", {"N303"}),
    along("OtherStockInDialog", {"N303", "SB44"}),
    along("StockInTypePicker", {"N303", "SB44", "SpeedButton1"}),
    along("StockInTypeDialog", {"N303", "SB44", "SpeedButton1", "xin"}),
    along("OtherStockInQuery", {"N303", "SB77"}),
    along("OtherStockOutList", {"N304"}),
    along("OtherStockOutDialog", {"N304", "SB44"}),
    along("StockOutTypePicker", {"N304", "SB44", "SpeedButton1"}),
    along("ExchangeList", {"N306"}),
    along("ExchangeDialog", {"N306", "SB44"}),
    along("MemberPicker", {"N306", "SB44", "SpeedButton1"}),
    along("GiftPicker", {"N306", "SB44", "SpeedButton3"}),
    along("ExchangeQuery", {"N306", "SB77"}),
    along("TicketList", {"N401"}),
    along("TicketBrowser", {"N401", "SB55"}),
    along("TicketListQuery", {"N401", "SB77"}),
    along("SalesDetail", {"N402"}),
    along("SalesDetailQuery", {"N402", "SB77"}),
    along("SalesStatistics", {"N403"}),
    along("SalesStatisticsQuery", {"N403", "SB66"}),
    along("Commission", {"N404"}),
    along("PurchaseStatistics", {"N406"}),
    along("PurchaseStatisticsQuery", {"N406", "SB66"}),
    along("StockList", {"N407"}),
    along("Replenish", {"N407", "SB44"}),
    along("UnitConversion", {"N407", "SB66"}),
    along("ShopDebts", {"N701"}),
    along("ShopDebtDialog", {"N701", "SB44"}),
    along("DebtQuery", {"N701", "SB77"}),
    along("CustomerDebts", {"N702"}),
    along("CustomerDebtDialog", {"N702", "SB44"}),
    along("ShopRepayments", {"N704"}),
    along("ShopRepaymentDialog", {"N704", "SB44"}),
    along("ShopBillPicker", {"N704", "SB44", "SpeedButton1"}),
    along("RepaymentQuery", {"N704", "SB77"}),
    along("CustomerRepayments", {"N705"}),
    along("CustomerRepaymentDialog", {"N705", "SB44"}),
    along("CustomerBillPicker", {"N705", "SB44", "SpeedButton1"}),
    along("IncomeExpenseList", {"N707"}),
    along("IncomeExpenseDialog", {"N707", "SB44"}),
    along("IncomeItemPicker", {"N707", "SB44", "SpeedButton2"}),
    along("IncomeItemDialog", {"N707", "SB44", "SpeedButton2", "xin"}),
    along("IncomeExpenseQuery", {"N707", "SB77"}),
    along("AmountConverter", {"N802"}),
    along("Navigation", {"N806"}),
    along("About", {"N810"}),
};

INSTANTIATE_TEST_SUITE_P(EachWindow, ControlsApart, ::testing::ValuesIn(Windows),
                         [](const ::testing::TestParamInfo<Opened>& each) { return std::string(each.param.name); });

}
