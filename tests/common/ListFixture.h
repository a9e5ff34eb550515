#pragma once
#include "ProgramFolderFixture.h"
#include "TestLists.h"
#include <QPointer>
#include <QTest>

// A fresh shop on a fixed day, with the test lists at hand.
class ListFixture : public ProgramFolderFixture {
protected:
    static inline const QString Today = QStringLiteral("2026-03-15");

    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        Clock::set(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
    }
    void TearDown() override
    {
        delete vendors.data();
        delete purchases.data();
        Clock::set({});
        ProgramFolderFixture::TearDown();
    }

    TFtestghs* openVendors()
    {
        vendors = Ftestghs = new TFtestghs;
        vendors->show();
        return vendors;
    }
    TFtestcg* openPurchases()
    {
        purchases = Ftestcg = new TFtestcg;
        purchases->show();
        return purchases;
    }
    void addVendor(const QString& name, const QString& contact = {})
    {
        exec(QStringLiteral("insert into ghs(mc,lxr) values(%1,%2)").arg(Sql::quote(name), Sql::quote(contact)));
    }
    void addPurchase(const QString& day, const QString& goods, const QString& sl, const QString& je,
                     const QString& audit = ListText::Audited)
    {
        exec(QStringLiteral("insert into cgfx(shbj,rq,ppgg,sl,je) values(%1,%2,%3,%4,%5)")
                 .arg(Sql::quote(audit), Sql::quote(day), Sql::quote(goods), sl, je));
    }
    // A modal step that acts in the dialog and answers its result.
    template <class D>
    void inDialog(std::function<void(D*)> act)
    {
        user.inDialog<D>(std::move(act));
    }
    const ScriptedInteraction::Message& only() const
    {
        EXPECT_EQ(user.messages.size(), 1u);
        return user.messages.back();
    }

    QPointer<TFtestghs> vendors;
    QPointer<TFtestcg> purchases;
};
