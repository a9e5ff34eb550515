#include "ListFixture.h"
#include "common/SharedQuery.h"
#include "platform/report/PreparedJob.h"
#include "platform/report/Report.h"

// A list shares its query with the pickers, dialogs and other lists of its table and with the
// stock and sales postings: whoever used it last decides the rows the list shows. The list's
// status bar, and so what it prints, must be those of the rows it shows, and the row the other
// window stands on must stay its current row.

namespace {

using namespace report;

class SharedQueryTest : public ListFixture {
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        makePurchasePrintForm(rpt, form);
        rpt.OnPreview = [this](PreparedJob&) { ++previews; };
    }
    void TearDown() override
    {
        purchasePrintForm = nullptr;
        ListFixture::TearDown();
    }
    QStringList totalsShown() const
    {
        return {purchases->StatusBar1->panelText(2), purchases->StatusBar1->panelText(4)};
    }
    QStringList totalsPrinted() const { return {form.totalLabels[0]->Caption, form.totalLabels[1]->Caption}; }

    Report rpt;
    ListPrintForm form;
    int previews = 0;
};

TEST_F(SharedQueryTest, APickersSearchIsCountedOnTheListOfItsTable)
{
    addVendor(QStringLiteral("甲方"));
    addVendor(QStringLiteral("乙方"));
    addVendor(QStringLiteral("乙二"));
    auto* w = openVendors();
    ASSERT_EQ(w->StatusBar1->panelText(1), QStringLiteral("3"));
    QLineEdit caller;
    TFtestghs2 picker(nullptr);
    picker.receiveInto(&caller);
    picker.show();
    picker.Edit1->setText(QStringLiteral("乙"));
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(w->StatusBar1->panelText(1), QStringLiteral("2"));
    QTest::mouseClick(picker.xuan, Qt::LeftButton);   // the picker still stands on its first row
    EXPECT_EQ(caller.text(), QStringLiteral("乙方"));
}

// What another window does to the purchase list's query while the list shows it.
struct OtherWindow {
    const char* name;
    std::function<void(Query*)> act;
    QStringList totals;        // the status bar afterwards, printed as it stands
    QString currentGoods;      // the row the query then stands on ("" when closed)
};

class AnotherWindow : public SharedQueryTest, public testing::WithParamInterface<OtherWindow> {};

TEST_P(AnotherWindow, LeavesTheListTotallingAndPrintingTheRowsItShows)
{
    addPurchase(Today, QStringLiteral("笔"), QStringLiteral("2"), QStringLiteral("12.5"));
    addPurchase(Today, QStringLiteral("纸"), QStringLiteral("3"), QStringLiteral("0.75"));
    addPurchase(Today, QStringLiteral("墨"), QStringLiteral("5"), QStringLiteral("40"));
    addPurchase(QStringLiteral("2026-03-01"), QStringLiteral("纸"), QStringLiteral("7"), QStringLiteral("7"));
    openPurchases();
    ASSERT_EQ(totalsShown(), (QStringList{"10", "53.25"}));
    Query* q = DM1->AQcgfx1;
    GetParam().act(q);
    EXPECT_EQ(totalsShown(), GetParam().totals);
    EXPECT_EQ(q->Active() ? q->FieldByName(QStringLiteral("ppgg")).AsString() : QString(), GetParam().currentGoods);
    if (q->Active()) {
        QTest::mouseClick(purchases->SB88, Qt::LeftButton);
        ASSERT_EQ(previews, 1);
        EXPECT_EQ(totalsPrinted(), GetParam().totals);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SharedQuery, AnotherWindow,
    testing::Values(
        // a posting or a picker opens it on the rows it needs
        OtherWindow{"OpensOtherRows",
                    [](Query* q) {
                        reopen(q, {QStringLiteral("SELECT * FROM cgfx"), QStringLiteral("where ppgg='纸'"),
                                   QStringLiteral("order by id")});
                        q->MoveTo(1);
                    },
                    {"10", "7.75"}, "纸"},
        // a posting appends through it, so that the list shows the new row
        OtherWindow{"AppendsARow",
                    [](Query* q) {
                        q->MoveTo(1);
                        q->Append();
                        q->FieldByName(QStringLiteral("rq")).setAsString(QStringLiteral("2026-03-15"));
                        q->FieldByName(QStringLiteral("ppgg")).setAsString(QStringLiteral("尺"));
                        q->FieldByName(QStringLiteral("sl")).setAsString(QStringLiteral("1"));
                        q->FieldByName(QStringLiteral("je")).setAsString(QStringLiteral("1.5"));
                        q->Post();
                    },
                    {"11", "54.75"}, "尺"},
        // a stock or sales update edits the row it stands on
        OtherWindow{"ChangesARow",
                    [](Query* q) {
                        q->MoveTo(1);
                        q->Edit();
                        q->FieldByName(QStringLiteral("sl")).setAsString(QStringLiteral("-3"));
                        q->Post();
                    },
                    {"4", "53.25"}, "纸"},
        // another list of the table closes it as it closes
        OtherWindow{"ClosesIt", [](Query* q) { q->Close(); }, {"0", "0"}, ""}),
    [](const testing::TestParamInfo<OtherWindow>& p) { return std::string(p.param.name); });

// Saving a modified row brings the totals up to date and leaves the list on that row, not on
// its last one (where a following 删除 or 反审 would act).
TEST_F(SharedQueryTest, AModifySavedKeepsTheListOnItsRow)
{
    addPurchase(Today, QStringLiteral("笔"), QStringLiteral("2"), QStringLiteral("12.5"), AuditMark::NotAudited);
    addPurchase(Today, QStringLiteral("纸"), QStringLiteral("3"), QStringLiteral("0.75"), AuditMark::NotAudited);
    addPurchase(Today, QStringLiteral("墨"), QStringLiteral("5"), QStringLiteral("40"), AuditMark::NotAudited);
    auto* w = openPurchases();
    DM1->AQcgfx1->First();
    inDialog<TFtjtestcg>([](TFtjtestcg* d) {
        d->Edit2->setText(QStringLiteral("4"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    QTest::mouseClick(w->SB55, Qt::LeftButton);
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(' ').toStdString();
    EXPECT_EQ(totalsShown(), (QStringList{"12", "53.25"}));
    EXPECT_EQ(DM1->AQcgfx1->FieldByName(QStringLiteral("ppgg")).AsString(), QStringLiteral("笔"));
    EXPECT_EQ(w->DBGrid1->currentIndex().row(), 0);
}

// A total whose column the list hides (costs an operator may not see) is left as the list
// set it when another window changes the rows.
TEST_F(SharedQueryTest, ATotalOfAHiddenColumnStaysAsTheListSetIt)
{
    addPurchase(Today, QStringLiteral("笔"), QStringLiteral("2"), QStringLiteral("12.5"));
    addPurchase(Today, QStringLiteral("纸"), QStringLiteral("3"), QStringLiteral("0.75"));
    auto* w = openPurchases();
    w->DBGrid1->setColumnVisible(4, false);
    w->StatusBar1->setPanelText(4, QString());
    reopen(DM1->AQcgfx1, {QStringLiteral("SELECT * FROM cgfx"), QStringLiteral("where ppgg='纸'")});
    EXPECT_EQ(totalsShown(), (QStringList{"3", ""}));
}

}
