#pragma once
#include "MainWindowFixture.h"
#include "accounts/DebtBillDialog.h"
#include "accounts/IncomeExpenseDialog.h"
#include "masterdata/EmployeePicker.h"
#include "masterdata/VendorPicker.h"
#include "platform/types/Clock.h"
#include "platform/ui/Named.h"
#include "sales/ExchangeDialog.h"
#include "stock/Replenish.h"
#include "stock/UnitConversion.h"
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

// The main window shown to the administrator on 2026-12-13, its windows worked with the
// keyboard alone: keys go to the field that has the keyboard, Enter moves on as each window
// routes it, and the pickers that Enter opens are answered by scripted steps.
class KeyboardFixture : public MainWindowFixture {
public:
    using MainWindowFixture::user;

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Clock::set(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        Clock::set({});
    }
    // The shop of the typing tables: a vendor 甲厂, an employee 张三, a level 金卡, the member
    // 88000001 王芳 with 500 points, the goods 02 (可乐 by the 箱) and 01 (可乐 by the 瓶), the
    // gift 501 (水杯, 100 points) and a bill owed each way.
    void seedShop()
    {
        exec("insert into ghs(mc, lxr, lxdh, lxcz, lxdz, yb, yhmc, yhzh, bz) values('甲厂', '李工', '13900000000', '01088880000', "
             "'北京路1号', '100000', '工商银行', '6222000011112222', '老厂')");
        exec("insert into yg(xm, xb, zw, bm, dh, dz, jbgz, sfz, bz) values('张三', '男', '店员', '前台', '13800000000', '东街2号', 2000, "
             "'110101199001011234', '白班')");
        exec("insert into dj(dj, zk) values('金卡', 0.8)");
        exec("insert into kh(bm, mc, xb, dj, zk, zjf, zxf, zj, yb, csrq, lxdh, lxdz, bz, ztbj) values('88000001', '王芳', '女', '金卡', 0.8, "
             "500, 500, '110101198102051234', '100000', '19810205', '13700000000', '西街3号', '老客', '可用')");
        exec("insert into sp(lb, txm, ppgg, dw, jj, xj, kcsl, kcjg, kcje, slt, jet, ztbj, jfjs, ms) values('饮料', '02', '可乐', '箱', 2, 10, 10, 2, "
             "20, 0.5, 0.02, '打折', 1, '整箱')");
        exec("insert into zp(txm, ppgg, dw, sl, jg, je, jfjs) values('501', '水杯', '个', 5, 3, 15, 100)");
        exec("insert into sp(lb, txm, ppgg, dw, jj, xj, kcsl, kcjg, kcje) values('饮料', '01', '可乐', '瓶', 0.1, 1, 12, 0.1, 1.2)");
        exec("insert into yffx(kdrq, dh, rq, ghs, qk, jsr, bz) values('2026-12-01', 'YF202612010001', '2026-12-01', '甲厂', 100, '张三', '')");
        exec("insert into ysfx(kdrq, dh, rq, hybm, hymc, qk, jsr, bz) values('2026-12-01', 'YS202612010001', '2026-12-01', '88000001', '王芳', 100, '张三', '')");
    }
    // Shows the main window once the shop's rows are in.
    void showMain()
    {
        showMainFor(Schema::Administrator);
        QApplication::setActiveWindow(main);
    }

    static QWidget* focus()
    {
        QWidget* w = QApplication::focusWidget();
        EXPECT_NE(w, nullptr) << "no field has the keyboard";
        return w ? w : QApplication::activeWindow();
    }
    // Enter; every date picker of the window is the program's own.
    static void enter()
    {
        for (QDateEdit* date : QApplication::activeWindow()->findChildren<QDateEdit*>())
            EXPECT_NE(dynamic_cast<ui::DatePicker*>(date), nullptr) << date->objectName().toStdString() << " is not the program's date picker";
        QTest::keyClick(focus(), Qt::Key_Return);
    }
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
        if (auto* edit = qobject_cast<QLineEdit*>(field)) {
            EXPECT_EQ(edit->text(), keys) << edit->objectName().toStdString() << " held something that stayed";
        }
        if (auto* box = qobject_cast<QComboBox*>(field)) {
            EXPECT_EQ(box->currentText(), keys) << box->objectName().toStdString() << " held something that stayed";
        }
        if (auto* date = qobject_cast<QDateEdit*>(field)) {
            EXPECT_EQ(date->text(), keys) << date->objectName().toStdString() << " took the date otherwise";
        }
    }
    // Enter from the field that has the keyboard up to `field`.
    static void enterUpTo(const char* field)
    {
        for (int presses = 0; !QApplication::focusWidget() || QApplication::focusWidget()->objectName() != QLatin1String(field); ++presses) {
            if (presses == 30 || !QApplication::focusWidget()) {
                ADD_FAILURE() << "Enter never reaches " << field;
                return;
            }
            enter();
        }
    }
    // 保存 clicked; a dialog that stays open for the next entry is closed with Esc.
    static void save(QDialog* dialog)
    {
        QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
        if (dialog->isVisible())
            QTest::keyClick(focus(), Qt::Key_Escape);
    }
    void menu(const char* item) { main->findChild<QAction*>(QLatin1String(item))->trigger(); }
    QAbstractButton* listButton(const char* button) const
    {
        return main->findChild<QMdiArea*>()->activeSubWindow()->widget()->findChild<QAbstractButton*>(QLatin1String(button));
    }
    // The picker that Enter opens next chooses its first row.
    template <class Picker>
    void picks()
    {
        user.inDialog<Picker>([](Picker* p) { p->xuan->click(); });
    }

    // At the till, a sale of goods 02 by 张三 to the walk-in customer, or to the member whose
    // card is typed over the walk-in card.
    void tillLine(const QString& card = {})
    {
        menu("N302");
        picks<TFyg2>();
        enter();   // no salesperson: the picker
        enter();
        if (!card.isEmpty())
            typeOver(card);
        enter();
        typeOver("02");
        enter();
    }
    // In a stock entry, the first party of picker P and the handler 张三 chosen in the pickers
    // that Enter opens: the keyboard is then in the goods code.
    template <class P>
    void partyAndHandler()
    {
        picks<P>();
        enter();   // no party: the picker
        enter();
        picks<TFyg2>();
        enter();   // no handler: the picker
        enter();
    }
    // The next stock entry dialog D (a purchase, other stock-in or stock-out): from the first
    // party of picker P, by 张三, goods 02 at `price` typed over the one it opens with (none:
    // kept) and `quantity` typed over its 0; Enter in the remark saves, Esc closes.
    template <class D, class P>
    void stockEntering(const QString& price, const QString& quantity)
    {
        user.inDialog<D>([this, price, quantity](D*) {
            partyAndHandler<P>();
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
    }
    // The next exchange dialog: gift 501 for member 88000001, handled by 张三; the date (today)
    // typed over when given, the quantity (0) typed over; Enter in the remark saves, Esc closes.
    void exchanging(const QString& date, const QString& quantity)
    {
        user.inDialog<TFtjdui1>([this, date, quantity](TFtjdui1*) {
            typeOver("88000001");
            enter();
            picks<TFyg2>();
            enter();   // no handler: the picker
            enter();
            if (!date.isEmpty())
                typeOver(date);
            enter();
            typeOver("501");
            enter();
            typeOver(quantity);
            enter();
            enter();   // the remark: saves
            QTest::keyClick(focus(), Qt::Key_Escape);
        });
    }
    // The next unit conversion: the goods chosen for it converted into goods 01, 24 of them to
    // each, 2 converted.
    void converting()
    {
        user.inDialog<TFxgkcfx2>([this](TFxgkcfx2*) {
            typeOver("01");
            enter();
            typeOver("24");
            enter();
            typeOver("2");
            enter();
        });
    }
    // The next replenishment: 5 of goods 02 from the first vendor of the picker Enter opens.
    void replenishing()
    {
        user.inDialog<TFxgkcfx3>([this](TFxgkcfx3*) {
            picks<TFghs2>();
            enter();   // no vendor: the picker
            enter();
            typeOver("02");
            enter();
            typeOver("5");
            enter();
        });
    }
    // The next vendor bill: the first vendor of the picker Enter opens, -250.50 typed over the
    // amount's 0, by 张三, remark 预付; saved and closed.
    void vendorDebtEntering()
    {
        user.inDialog<TFtjyffx1>([this](TFtjyffx1* d) {
            picks<TFghs2>();
            enter();   // no vendor: the picker
            enter();
            typeOver("-250.50");
            enter();
            picks<TFyg2>();
            enter();   // no handler: the picker
            enter();
            typeOver("预付");
            save(d);
        });
    }
    // The next customer bill: card 88000001, 80 typed over the amount's 0, by 张三; saved and closed.
    void customerDebtEntering()
    {
        user.inDialog<TFtjysfx1>([this](TFtjysfx1* d) {
            typeOver("88000001");
            enter();
            typeOver("80");
            enter();
            picks<TFyg2>();
            enter();   // no handler: the picker
            save(d);
        });
    }
    // The next income or expense: by 张三, 支出 typed over the kind's 收入, item 水电, 650.50
    // typed over the amount's 0.00; saved and closed.
    void incomeEntering()
    {
        user.inDialog<TFtjszfx1>([this](TFtjszfx1* d) {
            picks<TFyg2>();
            enter();   // no handler: the picker
            enter();
            enterUpTo("ComboBox1");
            typeOver("支出");
            enter();
            typeOver("水电");
            enter();
            typeOver("650.50");
            save(d);
        });
    }
    // The next repayment dialog D: `amount` paid by 张三 on the first bill of the bill picker that
    // Enter opens; Enter in the remark saves, Esc closes.
    template <class D, class BillPicker>
    void repaying(const QString& amount)
    {
        user.inDialog<D>([this, amount](D*) {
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
    }
};
