/*
 * Sets up a shop file with four goods and two members on a clock fixed at 2026-03-07 10:00. It
 * offers helpers to open the entry screen, type into its fields, read its grid and totals, and
 * script modal dialogs. open() stores the new screen both in the global Ftjxsd1 and in a QPointer,
 * so tests can watch it disappear when it closes itself. TearDown deletes whatever remains of the
 * screen and the goods picker, and flushes deferred deletions before resetting the clock.
 */
#pragma once
#include "ProgramFolderFixture.h"
#include "platform/types/Clock.h"
#include "platform/db/Sql.h"
#include "sales/SalesEntry.h"
#include "sales/SuspendedTickets.h"
#include "sales/TicketGoodsPicker.h"
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>

// The entry screen open on a shop with a few goods and members, on 2026-03-07.
class CounterFixture : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        Clock::set(QDateTime(QDate(2026, 3, 7), QTime(10, 0)));
        addGoods("6901", "茶杯", "打折", "10", "6", "1");
        addGoods("6902", "茶壶", "不打折", "25", "15", "2");
        addGoods("7000", "茶叶甲", "打折", "8", "5", "1");
        addGoods("7000", "茶叶乙", "打折", "9", "5", "1");   // one code, two goods
        // 888 is usable, with 0.8 and 120 points; 999 exists but is 不可用.
        exec("insert into kh(bm, mc, dj, zk, zjf, ztbj, lxdz, lxdh) values"
             "('888', '王芳', '金卡', 0.8, 120, '可用', '东街1号', '5551234'),"
             "('999', '李强', '银卡', 0.9, 0, '不可用', '', '')");
    }
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so tests whose screen already closed need no
        // special case.
        delete screen.data();
        delete Fsp3;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Clock::set({});
        ProgramFolderFixture::TearDown();
    }

    void addGoods(const QString& code, const QString& name, const QString& mark, const QString& price,
                  const QString& cost, const QString& points)
    {
        // Code, name and mark are quoted; price, cost and points base go into the SQL as raw text.
        // Every item is 个 in 茶具, with 10 in stock.
        exec(QStringLiteral("insert into sp(txm, ppgg, dw, lb, ztbj, xj, kcjg, jfjs, kcsl) values(%1, %2, '个', '茶具', %3, %4, %5, %6, 10)")
                 .arg(Sql::quote(code), Sql::quote(name), Sql::quote(mark), price, cost, points));
    }

    TFtjxsd1* open()
    {
        screen = Ftjxsd1 = new TFtjxsd1;
        screen->show();
        QApplication::setActiveWindow(screen);
        return screen;
    }
    void key(QWidget* w, Qt::Key k) { QTest::keyClick(w, k); }
    // Types into a field as a scanner or the cashier would, then Enter.
    void typeIn(QLineEdit* edit, const QString& text, bool enter = true)
    {
        edit->setFocus();
        QTest::keyClicks(edit, text);
        if (enter)
            QTest::keyClick(edit, Qt::Key_Return);
    }
    void scan(const QString& code) { typeIn(screen->txm, code); }
    void salesperson(const QString& name) { screen->jsr->setText(name); }

    QString lineField(int row, const char* field)
    {
        Query* q = DM1->AQxsc1;
        // Reads a grid row's display text by field name, whichever record is current.
        return q->displayText(row, q->fieldIndex(QLatin1String(field)));
    }
    // Quantity, amount and points, joined by "/".
    QString totals() { return screen->E1->text() + "/" + screen->E2->text() + "/" + screen->bcjf->text(); }

    // A modal step that acts in the next dialog of class D.
    template <class D>
    void inDialog(std::function<void(D*)> act)
    {
        user.inDialog<D>(std::move(act));
    }
    // F5, the suspended ticket `dh` chosen among all suspended tickets.
    void resume(const QString& dh)
    {
        inDialog<TFxzxs1>([dh](TFxzxs1* chooser) {
            chooser->Edit1->clear();
            chooser->Edit2->clear();
            chooser->cha->click();
            // Steps from the first record until the header with number dh is current, so that 选
            // takes it.
            for (DM1->AQxsz1->First(); DM1->AQxsz1->FieldByName("dh").AsString() != dh;)
                DM1->AQxsz1->Next();
            chooser->xuan->click();
        });
        key(screen->txm, Qt::Key_F5);
    }

    QPointer<TFtjxsd1> screen;
};
