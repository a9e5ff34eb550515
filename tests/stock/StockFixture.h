/*
 * Gives stock tests a program folder with an operator named and the stock rights on, helpers that
 * write goods and categories straight into the sp and lb tables, and readers for what the stock
 * list and its status bar show. A test adds its rows first, then calls openList, which creates the
 * list and stores it both in the guarded list pointer and in Fkcfx1 before showing and activating
 * it. shownNames, totals, stockOf and expectOnly read the results afterwards, and TearDown deletes
 * the list before the folder is taken down.
 */
#pragma once
#include "PageText.h"
#include "ProgramFolderFixture.h"
#include "common/LoggedIn.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "stock/StockList.h"
#include <QApplication>
#include <QPointer>
#include <QTest>

// A shop with goods in stock, the operator's stock rights granted unless a test takes them,
// and the stock list ready to open.
class StockFixture : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        // A test that takes a right away sets it to false in its own body, after this SetUp and
        // before it opens the list.
        LoggedIn::operatorName = QStringLiteral("张三");
        LoggedIn::showsStockPrices = true;
        LoggedIn::mayResetStock = true;
    }
    void TearDown() override
    {
        // list is a QPointer, so if the window has already been destroyed it reads null and the
        // delete does nothing.
        delete list.data();
        ProgramFolderFixture::TearDown();
    }

    // The fields are spliced into SQL as they stand: the text fields are quoted, while the numeric
    // ones go in unquoted and must hold valid SQL numbers.
    struct Goods {
        QString code, name, unit = QStringLiteral("个"), category = QStringLiteral("食品");
        QString stock = QStringLiteral("0"), cost = QStringLiteral("0"), value = QStringLiteral("0");
        QString purchasePrice = QStringLiteral("0");
    };
    void addGoods(const Goods& g)
    {
        // The value is not derived from stock and cost: a test passing stock "3" and cost "2" must
        // pass value "6" itself. xj is always written as 9.
        exec(QStringLiteral("insert into sp(txm,ppgg,dw,lb,kcsl,kcjg,kcje,jj,xj) values(%1,%2,%3,%4,%5,%6,%7,%8,9)")
                 .arg(Sql::quote(g.code), Sql::quote(g.name), Sql::quote(g.unit), Sql::quote(g.category), g.stock, g.cost,
                      g.value, g.purchasePrice));
    }
    void addCategory(const QString& name) { exec(QStringLiteral("insert into lb(lb) values(%1)").arg(Sql::quote(name))); }

    TFkcfx1* openList()
    {
        // The window is assigned to both the global and the guarded pointer, so code that reaches
        // it through Fkcfx1 finds the same window the test holds.
        list = Fkcfx1 = new TFkcfx1;
        list->show();
        QApplication::setActiveWindow(list);
        return list;
    }
    // The names of the rows the list shows, in its order.
    QStringList shownNames()
    {
        QStringList out;
        // The names are read from the data module's query behind the list, not from the grid, so
        // the order is the query's current order.
        Query* q = DM1->AQkcfx1;
        for (int i = 0; i < q->RecordCount(); ++i)
            out << q->displayText(i, q->fieldIndex(QStringLiteral("ppgg")));
        return out;
    }
    // The quantity and value totals of the status bar.
    QStringList totals() const
    {
        return {list->StatusBar1->panelText(TFkcfx1::QuantityPanel), list->StatusBar1->panelText(TFkcfx1::ValuePanel)};
    }
    // kcsl / kcjg / kcje of a goods row, in their shortest forms.
    QString stockOf(const QString& name, const QString& unit = QStringLiteral("个"))
    {
        auto q = DM1->ADOC1->Execute(QStringLiteral("select kcsl, kcjg, kcje from sp where ppgg=%1 and dw=%2")
                                         .arg(Sql::quote(name), Sql::quote(unit)));
        // Returns "none" when no goods row has that name and unit; otherwise the result reads like
        // "3 / 2 / 6".
        if (q->Eof())
            return QStringLiteral("none");
        return q->Fields(0).AsString() + QStringLiteral(" / ") + q->Fields(1).AsString() + QStringLiteral(" / ") +
               q->Fields(2).AsString();
    }

    void expectOnly(const QString& text, const QString& caption, ui::Icon icon)
    {
        // This is an ASSERT, so with no message at all the test stops here, printing every text
        // joined by |, and never calls last() on an empty list.
        ASSERT_EQ(user.messages.size(), 1u) << user.texts().join(u'|').toStdString();
        EXPECT_EQ(user.last().text, text);
        EXPECT_EQ(user.last().caption, caption);
        EXPECT_EQ(user.last().icon, icon);
    }

    QPointer<TFkcfx1> list;
};
