// Every record dialog and entry screen worked with the keyboard alone, from the main window's
// menu: a field that holds a value and is reached by Enter has it selected, as Tab selects it,
// so what is typed there replaces it, and the row stored holds exactly what was typed.
#include "MainWindowFixture.h"
#include "accounts/BillPickers.h"
#include "accounts/RepaymentDialog.h"
#include "accounts/RepaymentLists.h"
#include "masterdata/EmployeePicker.h"
#include "masterdata/LevelList.h"
#include "masterdata/MemberDialog.h"
#include "masterdata/MemberList.h"
#include "masterdata/VendorPicker.h"
#include "platform/types/Clock.h"
#include "sales/SalesEntry.h"
#include "stock/PurchaseDialog.h"
#include "stock/PurchaseList.h"
#include "stock/Replenish.h"
#include "stock/StockList.h"
#include "stock/UnitConversion.h"
#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

namespace {

class TypingOver;

struct Case {
    const char* name;
    std::function<void(TypingOver&)> work;   // opens the window and works it with keys
    const char* stored;                      // the select whose rows show what was stored
    QStringList rows;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class TypingOver : public MainWindowFixture, public ::testing::WithParamInterface<Case> {
public:
    using MainWindowFixture::user;

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Clock::set(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
        exec("insert into ghs(mc) values('甲厂')");
        exec("insert into yg(xm) values('张三')");
        exec("insert into dj(dj, zk) values('金卡', 0.8)");
        exec("insert into kh(bm, mc, dj, zk, zjf, ztbj) values('88000001', '王芳', '金卡', 0.8, 120, '可用')");
        exec("insert into sp(lb, txm, ppgg, dw, jj, xj, kcsl, kcjg, kcje, ztbj, jfjs) values('饮料', '02', '可乐', '箱', 2, 10, 10, 2, 20, '打折', 1)");
        exec("insert into sp(lb, txm, ppgg, dw, jj, xj, kcsl, kcjg, kcje) values('饮料', '01', '可乐', '瓶', 0.1, 1, 12, 0.1, 1.2)");
        exec("insert into yffx(kdrq, dh, rq, ghs, qk, jsr, bz) values('2026-12-01', 'YF202612010001', '2026-12-01', '甲厂', 100, '张三', '')");
        exec("insert into ysfx(kdrq, dh, rq, hybm, hymc, qk, jsr, bz) values('2026-12-01', 'YS202612010001', '2026-12-01', '88000001', '王芳', 100, '张三', '')");
        showMainFor(Schema::Administrator);
        QApplication::setActiveWindow(main);
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        Clock::set({});
    }

    static QWidget* focus()
    {
        QWidget* w = QApplication::focusWidget();
        EXPECT_NE(w, nullptr) << "no field has the keyboard";
        return w ? w : QApplication::activeWindow();
    }
    static void enter() { QTest::keyClick(focus(), Qt::Key_Return); }
    // Types over what the field reached holds: it then reads exactly what was typed.
    static void typeOver(const QString& keys)
    {
        QWidget* field = focus();
        if (keys.front().unicode() < 0x80) {
            QTest::keyClicks(field, keys);
        } else {   // Chinese comes as an input method's commit
            QInputMethodEvent commit;
            commit.setCommitString(keys);
            QCoreApplication::sendEvent(field, &commit);
        }
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            EXPECT_EQ(edit->text(), keys) << edit->objectName().toStdString() << " held something that stayed";
    }
    void menu(const char* item) { main->findChild<QAction*>(QLatin1String(item))->trigger(); }
    // The picker that Enter opens next chooses its first row.
    template <class Picker>
    void picks()
    {
        user.inDialog<Picker>([](Picker* p) { p->xuan->click(); });
    }

    // A purchase of goods 02 from 甲厂, by 张三: its price (2, from the goods) and its quantity
    // (0) are typed over.
    void purchase(const QString& price, const QString& quantity)
    {
        menu("N301");
        user.inDialog<TFtjcg1>([this, price, quantity](TFtjcg1*) {
            picks<TFghs2>();
            enter();   // no vendor: the picker
            enter();
            picks<TFyg2>();
            enter();   // no handler: the picker
            enter();
            typeOver("02");
            enter();
            if (!price.isEmpty())
                typeOver(price);
            enter();
            typeOver(quantity);
            enter();
            enter();   // the remark: saves
            QTest::keyClick(focus(), Qt::Key_Escape);
        });
        QTest::mouseClick(Fcgfx1->SB44, Qt::LeftButton);
    }

    // The bill owed chosen in the picker that Enter opens, `amount` paid on it by 张三.
    template <class Dialog, class BillPicker, class List>
    void repay(const char* item, List*& list, const QString& amount)
    {
        menu(item);
        user.inDialog<Dialog>([this, amount](Dialog*) {
            user.inDialog<BillPicker>([](BillPicker* p) {
                p->cha->click();
                p->xuan->click();
            });
            enter();   // no bill: the picker
            enter();
            typeOver(amount);
            enter();
            picks<TFyg2>();
            enter();   // no handler: the picker
            enter();
            enter();   // the remark: saves
            QTest::keyClick(focus(), Qt::Key_Escape);
        });
        QTest::mouseClick(list->SB44, Qt::LeftButton);
    }
};

TEST_P(TypingOver, TheStoredRowHoldsWhatWasTyped)
{
    GetParam().work(*this);
    EXPECT_TRUE(user.modalSteps.empty());
    EXPECT_EQ(user.texts().join(QLatin1Char('|')).toStdString(), "");
    EXPECT_EQ(rows(QString::fromUtf8(GetParam().stored)).join(QLatin1Char('\n')).toStdString(), GetParam().rows.join(QLatin1Char('\n')).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    EachWindow, TypingOver,
    ::testing::Values(
        Case{"PurchasePrice", [](TypingOver& t) { t.purchase("2.2", "50"); }, "select jg, sl, je from cgfx", {"2.2 / 50 / 110"}},
        Case{"PurchaseReturn", [](TypingOver& t) { t.purchase({}, "-5"); }, "select jg, sl, je from cgfx", {"2 / -5 / -10"}},
        Case{"VendorRepayment", [](TypingOver& t) { t.repay<TFtjfkfx1, TFxzyf1>("N704", Ffkfx1, "60"); }, "select dh, je, jsr from fkfx",
             {"YF202612010001 / 60 / 张三"}},
        Case{"CustomerRefund", [](TypingOver& t) { t.repay<TFtjskfx1, TFxzys1>("N705", Fskfx1, "-20"); },
             "select dh, hybm, je, jsr from skfx", {"YS202612010001 / 88000001 / -20 / 张三"}},
        Case{"MemberPoints",
             [](TypingOver& t) {
                 t.menu("N203");
                 t.user.inDialog<TFtjkh1>([&t](TFtjkh1*) {
                     t.typeOver("8002");
                     t.enter();
                     t.typeOver("李四");
                     t.enter();
                     t.typeOver("男");   // over the 女 it opens with
                     for (int field = 0; field < 6; ++field)
                         t.enter();
                     t.user.inDialog<TFdj1>([](TFdj1* p) {
                         QTest::keyClick(p->DBGrid1, Qt::Key_End, Qt::ControlModifier);
                         p->xuan->click();
                     });
                     t.enter();   // no level: the picker
                     t.enter();
                     t.typeOver("35");
                     t.enter();
                     t.typeOver("700");
                     t.enter();
                     t.enter();   // the remark: saves
                     QTest::keyClick(t.focus(), Qt::Key_Escape);
                 });
                 QTest::mouseClick(Fkh1->SB44, Qt::LeftButton);
             },
             "select bm, mc, xb, dj, zjf, zxf from kh where bm='8002'", {"8002 / 李四 / 男 / 金卡 / 35 / 700"}},
        Case{"UnitConversion",
             [](TypingOver& t) {
                 t.menu("N407");
                 t.user.inDialog<TFxgkcfx2>([&t](TFxgkcfx2*) {   // the first row, the carton
                     t.typeOver("01");
                     t.enter();
                     t.typeOver("24");
                     t.enter();
                     t.typeOver("2");
                     t.enter();
                 });
                 QTest::mouseClick(Fkcfx1->SB66, Qt::LeftButton);
             },
             "select txm, kcsl from sp order by txm", {"01 / 60", "02 / 8"}},
        Case{"Replenishment",
             [](TypingOver& t) {
                 t.menu("N407");
                 t.user.inDialog<TFxgkcfx3>([&t](TFxgkcfx3*) {
                     t.picks<TFghs2>();
                     t.enter();   // no vendor: the picker
                     t.enter();
                     t.typeOver("02");
                     t.enter();
                     t.typeOver("5");
                     t.enter();
                 });
                 QTest::mouseClick(Fkcfx1->SB44, Qt::LeftButton);
             },
             "select ghs, txm, sl from cgfx", {"甲厂 / 02 / 5"}},
        Case{"TillMemberCard",
             [](TypingOver& t) {
                 t.menu("N302");
                 t.picks<TFyg2>();
                 t.enter();   // no salesperson: the picker
                 t.enter();
                 t.typeOver("88000001");   // over the walk-in card 0
                 t.enter();
                 EXPECT_EQ(Ftjxsd1->hymc->text(), "王芳");
                 t.typeOver("02");
                 t.enter();
             },
             "select txm, jg from xsglc", {"02 / 8"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}
