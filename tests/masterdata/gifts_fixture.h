#pragma once
#include "MasterListFixture.h"
#include "masterdata/GiftDialog.h"
#include "masterdata/GiftList.h"
#include "masterdata/GiftQuery.h"
#include "reports/GiftPrintForm.h"
#include <QComboBox>

// A shop with its gift print form, gifts added as rows.
class GiftsFixture : public MasterListFixture<TFzp1> {
protected:
    void SetUp() override
    {
        MasterListFixture::SetUp();
        Fdyzp1 = new TFdyzp1;
    }
    void TearDown() override
    {
        delete Fdyzp1;
        MasterListFixture::TearDown();
    }
    // A gift row: name, code, unit, quantity, unit cost, value, points.
    void addGift(const QString& name, const QString& code, const QString& quantity, const QString& cost = QStringLiteral("1"),
                 const QString& points = QStringLiteral("100"))
    {
        exec(QStringLiteral("insert into zp(ppgg,txm,dw,sl,jg,je,jfjs) values(%1,%2,'个',%3,%4,%3*%4,%5)")
                 .arg(Sql::quote(name), Sql::quote(code), quantity, cost, points));
    }
    QString gifts() { return scalar(QStringLiteral("select group_concat(ppgg||':'||txm||':'||dw||':'||sl||':'||jg||':'||je||':'||jfjs,' ') from zp")); }
    QString totals() const { return panel(2) + QLatin1Char('/') + panel(4); }
    // The names of the rows the list shows, in its order.
    static QStringList shownNames()
    {
        QStringList names;
        Query* q = DM1->AQzp1;
        for (int i = 0; i < q->RecordCount(); ++i)
            names << q->displayText(i, q->fieldIndex(QStringLiteral("ppgg")));
        return names;
    }
};
