/*
 * Gives list tests a fresh program folder on a fixed day. It adds helpers that insert vendor and
 * purchase rows, open the two test lists and build a bare print form for the purchase list.
 * TearDown deletes any list still open and resets the clock before the folder fixture tears down.
 */
#pragma once
#include "ProgramFolderFixture.h"
#include "TestLists.h"
#include "platform/report/Report.h"
#include <QPointer>
#include <QTest>

// A fresh shop on a fixed day, with the test lists at hand.
class ListFixture : public ProgramFolderFixture {
protected:
    // Must stay the same day SetUp puts on the clock, since rows dated Today are the ones a list
    // opening on today's rows shows.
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

    // The test purchase list's print form, bare: a title, one column (the goods' name, without a
    // head) and its two totals.
    static void makePurchasePrintForm(report::Report& rpt, ListPrintForm& form)
    {
        using namespace report;
        form.QuickRep1 = &rpt;
        form.QRLdw = rpt.addBand(BandType::PageHeader, 90)->add<Label>(QRect(0, 0, 1900, 90), "", Align::Center, FontSpec{});
        form.columns = {{nullptr, rpt.addBand(BandType::Detail, 60)->add<DataText>(QRect(0, 0, 500, 60), Align::Left, FontSpec{}),
                         QStringLiteral("ppgg")}};
        auto* summary = rpt.addBand(BandType::Summary, 60);
        form.totalLabels = {summary->add<Label>(QRect(0, 0, 500, 60), "", Align::Right, FontSpec{}),
                            summary->add<Label>(QRect(500, 0, 500, 60), "", Align::Right, FontSpec{})};
        // Published through the global that TFtestcg's print button reads, so a test must call
        // this before clicking that button.
        purchasePrintForm = &form;
    }

    TFtestghs* openVendors()
    {
        // Stored both in the program global the test list binds to and in a QPointer, which
        // TearDown reads so that a list already destroyed is not deleted twice.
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
                     const QString& audit = AuditMark::Audited)
    {
        // sl and je go in unquoted, so callers pass numeric SQL text such as "5" or "-2.5".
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
        // Expects exactly one message and returns the latest one.
        EXPECT_EQ(user.messages.size(), 1u);
        return user.messages.back();
    }

    QPointer<TFtestghs> vendors;
    QPointer<TFtestcg> purchases;
};
