#pragma once
#include "MasterListFixture.h"
#include "PageText.h"
#include "common/PreviewWindow.h"
#include "platform/types/Clock.h"
#include "platform/report/PreviewArea.h"

// A shop on 2026-03-15 with a purchase window W open; goods and purchase lines added by
// statement, the print forms of the purchase windows created.
template <class W>
class PurchaseFixture : public MasterListFixture<W> {
protected:
    void SetUp() override
    {
        MasterListFixture<W>::SetUp();
        Clock::set(QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
    }
    void TearDown() override
    {
        MasterListFixture<W>::TearDown();
        Clock::set({});
    }
    void addGoods(const QString& code, const QString& name, const QString& unit, const QString& price = QStringLiteral("0"),
                  const QString& stock = QStringLiteral("0"), const QString& cost = QStringLiteral("0"),
                  const QString& value = QStringLiteral("0"))
    {
        this->exec(QStringLiteral("insert into sp (lb, txm, ppgg, dw, jj, kcsl, kcjg, kcje) values ('饮料', %1, %2, %3, %4, %5, %6, %7)")
                       .arg(Sql::quote(code), Sql::quote(name), Sql::quote(unit), price, stock, cost, value));
    }
    void addPurchase(const QString& date, const QString& code, const QString& name, const QString& unit,
                     const QString& quantity, const QString& price, const QString& amount,
                     const QString& vendor = QStringLiteral("甲厂"), const QString& handler = QStringLiteral("张三"),
                     const QString& audit = QStringLiteral("已审核"))
    {
        this->exec(QStringLiteral("insert into cgfx (shbj, rq, txm, ppgg, dw, sl, jg, je, ghs, jsr, bz) "
                                  "values (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, '')")
                       .arg(Sql::quote(audit), Sql::quote(date), Sql::quote(code), Sql::quote(name), Sql::quote(unit),
                            quantity, price, amount, Sql::quote(vendor))
                       .arg(Sql::quote(handler)));
    }
    // kcsl|kcjg|kcje of the goods row as the program reads them ("" without the row).
    QString stockOf(const QString& code, const QString& unit = QStringLiteral("瓶"))
    {
        auto q = DM1->ADOC1->Execute(QStringLiteral("select kcsl, kcjg, kcje from sp where txm=%1 and dw=%2")
                                         .arg(Sql::quote(code), Sql::quote(unit)));
        if (q->Eof())
            return {};
        return QStringList{q->Fields(0).AsString(), q->Fields(1).AsString(), q->Fields(2).AsString()}.join(u'|');
    }
    // A column of every row of a query, walked from the first.
    static QStringList column(Query* q, const QString& field)
    {
        QStringList out;
        for (q->First(); !q->Eof(); q->Next())
            out << q->FieldByName(field).AsString();
        return out;
    }
    // Prints with the window's 打印 and answers the pages the preview showed.
    std::vector<PageText> print(QAbstractButton* button)
    {
        std::vector<PageText> pages;
        this->template nextDialog<TFdyPreview1>([&](TFdyPreview1* d) {
            auto* job = d->QRPreview1->job();
            for (int n = 1; n <= job->PageCount(); ++n)
                pages.emplace_back(job->page(n));
        });
        this->click(button);
        return pages;
    }
};
