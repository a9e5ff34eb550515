/*
 * Fixture for the exchange dialog tests. It sets up a shop with the clock fixed at 2026-03-15
 * 09:00 and a print form created for each test. Members, gifts and exchanges are written by
 * statement, and the fixture reads back points and gift rows as the program reads them. fill types
 * one gift line in the order the dialog's lookups expect.
 */
#pragma once
#include "MasterListFixture.h"
#include "platform/types/Clock.h"
#include "reports/ExchangePrintForm.h"
#include "sales/ExchangeDialog.h"
#include "sales/ExchangeList.h"

// A shop on 2026-03-15 with the exchange list open on demand; members, gifts and exchanges
// added by statement.
class ExchangeFixture : public MasterListFixture<TFduihuan1> {
protected:
    void SetUp() override
    {
        MasterListFixture::SetUp();
        // The fixed clock is what makes the saved exchange date 2026-03-15. TearDown clears it
        // after the base teardown.
        Clock::set(QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
        Fdydui1 = new TFdydui1;
    }
    void TearDown() override
    {
        delete Fdydui1;
        MasterListFixture::TearDown();
        Clock::set({});
    }
    void addMember(const QString& card, const QString& name, const QString& points)
    {
        // Card and name are quoted by Sql::quote. Points goes in as a bare numeric literal.
        exec(QStringLiteral("insert into kh (bm, mc, zjf) values (%1, %2, %3)").arg(Sql::quote(card), Sql::quote(name), points));
    }
    void addGift(const QString& code, const QString& name, const QString& quantity, const QString& price, const QString& perUnit)
    {
        // The unit is always '个' and je always starts at 0, whatever the quantity and price are.
        exec(QStringLiteral("insert into zp (txm, ppgg, dw, sl, jg, je, jfjs) values (%1, %2, '个', %3, %4, 0, %5)")
                 .arg(Sql::quote(code), Sql::quote(name), quantity, price, perUnit));
    }
    void addExchange(const QString& date, const QString& card, const QString& code, const QString& quantity,
                     const QString& points, const QString& audit = QStringLiteral("已审核"))
    {
        exec(QStringLiteral("insert into duihuan (shbj, rq, txm, ppgg, dw, sl, jfjs, bcjf, hybm, hymc, jsr, bz) "
                            "values (%1, %2, %3, '杯子', '个', %4, 30, %5, %6, '张三', '李四', '')")
                 .arg(Sql::quote(audit), Sql::quote(date), Sql::quote(code), quantity, points, Sql::quote(card)));
    }
    QString points(const QString& card) { return scalar(QStringLiteral("select zjf from kh where bm=%1").arg(Sql::quote(card))); }
    // The columns of the first row a statement answers, as the program reads them, joined by "|".
    QString row(const QString& sql)
    {
        auto q = DM1->ADOC1->Execute(sql);
        QStringList out;
        // The loop stops at Eof, so a statement that returns no row yields an empty string.
        for (int i = 0; !q->Eof() && i < q->FieldCount(); ++i)
            out << q->Fields(i).AsString();
        return out.join(u'|');
    }
    QString gift(const QString& code)
    {
        return row(QStringLiteral("select sl, jg, je, jfjs from zp where txm=%1").arg(Sql::quote(code)));
    }
    // The dialog filled for one gift line: card, handler, code (looked up as typed), quantity.
    static void fill(TFtjdui1* d, const QString& card, const QString& code, const QString& quantity)
    {
        d->Edit1->setText(card);
        d->Edit3->setText(QStringLiteral("李四"));
        // Edit4 is focused before its text is set, so setting the code triggers the same lookup as
        // typing into the focused field.
        d->Edit4->setFocus();
        d->Edit4->setText(code);
        d->Edit8->setText(quantity);
    }
};
