/*
 * Runs each single stock move once per case while one database trigger refuses one of its writes.
 * The moves are adding, modifying, reversing and deleting purchase lines and other stock-in and
 * stock-out rows, plus replenishing and resetting stock. StockChanges seeds two goods and, for
 * each list, audited and unaudited rows of the day, with one audited purchase line whose goods,
 * 09, has no sp row. It then opens the purchase, stock-in, stock-out and stock lists. Each case
 * names the trigger's condition and the action that drives the dialogs and buttons.
 * expectNothingLeft checks the sp, cgfx, rkfx and ckfx tables and the four lists' queries.
 */
#include "FailedChange.h"
#include "common/LoggedIn.h"
#include "reports/DetailListForm.h"
#include "stock/OtherStockDialog.h"
#include "stock/OtherStockList.h"
#include "stock/PurchaseDialog.h"
#include "stock/PurchaseList.h"
#include "stock/Replenish.h"
#include "stock/StockList.h"

namespace {

// The purchase, other stock-in, other stock-out and stock lists open, each holding audited
// and reversed rows of the day.
class StockChanges : public ChangeFixture, public ::testing::WithParamInterface<ChangeFixture::Case<StockChanges>> {
public:
    void SetUp() override
    {
        ChangeFixture::SetUp();
        LoggedIn::operatorName = QStringLiteral("张三");
        LoggedIn::showsStockPrices = true;
        LoggedIn::mayResetStock = true;
        Fdycgfx1 = new TFdycgfx1;
        // Goods 01 holds 10 bottles at 2 (value 20) and goods 02 holds 4 at 3 (value 12). With two
        // rows, the reset case can let 01's update through and refuse 02's.
        exec("insert into sp (lb,txm,ppgg,dw,jj,kcsl,kcjg,kcje) values ('饮料','01','可乐','瓶',2,10,2,20)");
        exec("insert into sp (lb,txm,ppgg,dw,jj,kcsl,kcjg,kcje) values ('饮料','02','雪碧','瓶',3,4,3,12)");
        // Each row string fills the first seven values; the date, vendor, handler and empty note
        // are fixed. For example, "'已审核','01','可乐','瓶',5,2,10" is an audited line of 5 at 2 making
        // 10.
        for (const char* row : {"'已审核','01','可乐','瓶',5,2,10", "'未审核','01','可乐','瓶',3,2,6",
                                "'已审核','09','乌龙','罐',2,4,8"})   // goods 09 deleted since
            exec(QStringLiteral("insert into cgfx (shbj,txm,ppgg,dw,sl,jg,je,rq,ghs,jsr,bz) values (%1,'2026-03-15','甲厂','张三','')")
                     .arg(QString::fromUtf8(row)));
        // rkfx and ckfx get the same two rows of goods 01, type 报损: an audited 2 at 2 making 4,
        // and an unaudited 1 at 2 making 2.
        for (const char* table : {"rkfx", "ckfx"})
            for (const char* row : {"'已审核',2,2,4", "'未审核',1,2,2"})
                exec(QStringLiteral("insert into %1 (shbj,sl,jg,je,rq,lx,jsr,txm,ppgg,dw,bz) "
                                    "values (%2,'2026-03-15','报损','张三','01','可乐','瓶','')")
                         .arg(QLatin1String(table), QString::fromUtf8(row)));
        purchases = open(Fcgfx1);
        stockIn = open(Frkfx1);
        stockOut = open(Fckfx1);
        stock = open(Fkcfx1);
    }
    void TearDown() override
    {
        delete Fdycgfx1;
        ChangeFixture::TearDown();
    }

    TFcgfx1* purchases;
    TFrkfx1* stockIn;
    TFckfx1* stockOut;
    TFkcfx1* stock;
};

TEST_P(StockChanges, AFailedWriteLeavesTheFileTheListsAndTheNextMovesAsTheyWere)
{
    expectNothingLeft(GetParam(), {"sp", "cgfx", "rkfx", "ckfx"}, {DM1->AQcgfx1, DM1->AQrkfx1, DM1->AQckfx1, DM1->AQkcfx1});
}

// A purchase line of goods 01 typed in and saved.
void addPurchase(StockChanges& t)
{
    t.inDialog<TFtjcg1>([](TFtjcg1* d) {
        d->Edit1->setText(QStringLiteral("甲厂"));
        d->Edit2->setText(QStringLiteral("张三"));
        // The code is typed as keys into the focused field rather than set, so the dialog handles
        // it as it handles a user's typing.
        d->Edit4->setFocus();
        QTest::keyClicks(d->Edit4, QStringLiteral("01"));
        d->Edit8->setText(QStringLiteral("4"));
        ChangeFixture::save(d, d->BitBtn1);
    });
    t.click(t.purchases->SB44);
}

// A purchase line of goods deleted since, filled as the goods picker fills it.
void addPurchaseOfGoneGoods(StockChanges& t)
{
    t.inDialog<TFtjcg1>([](TFtjcg1* d) {
        d->Edit1->setText(QStringLiteral("甲厂"));
        d->Edit2->setText(QStringLiteral("张三"));
        // Every field is set directly because 09 has no sp row to look up; the quantity 2 at 4
        // matches the seeded 09 line. Saving therefore has to insert a goods row, which
        // NewGoodsRowRefused refuses.
        d->sao->setText(QStringLiteral("xuan"));
        d->Edit4->setText(QStringLiteral("09"));
        d->Edit5->setText(QStringLiteral("乌龙"));
        d->Edit6->setText(QStringLiteral("罐"));
        d->Edit7->setText(QStringLiteral("4"));
        d->Edit8->setText(QStringLiteral("2"));
        ChangeFixture::save(d, d->BitBtn1);
    });
    t.click(t.purchases->SB44);
}

// The reversed line modified to 7.
void modifyPurchase(StockChanges& t)
{
    // Row 1 is the unaudited line. An audited line is refused with a warning before any write (as
    // otherstock_test shows), so it would never reach the trigger.
    DM1->AQcgfx1->MoveTo(1);
    t.inDialog<TFtjcg1>([](TFtjcg1* d) {
        d->Edit8->setText(QStringLiteral("7"));
        ChangeFixture::save(d, d->BitBtn1);
    });
    t.click(t.purchases->SB55);
}

void reversePurchaseLine(StockChanges& t, int row)
{
    // Row 0 is the audited line of goods 01. Row 2 is the audited 09 line, whose reversal has no
    // sp row to return stock to, and this is the insert NewGoodsRowRefused stops.
    DM1->AQcgfx1->MoveTo(row);
    t.confirm(t.purchases->SB33);
}

void replenish(StockChanges& t)
{
    // The vendor and quantity are set, and the code is typed into the focused txm field as in
    // addPurchase. This case is run with cgfx inserts refused and, separately, with sp updates
    // refused.
    t.inDialog<TFxgkcfx3>([](TFxgkcfx3* d) {
        d->ghs->setText(QStringLiteral("甲厂"));
        d->txm->setFocus();
        QTest::keyClicks(d->txm, QStringLiteral("01"));
        d->cgsl->setText(QStringLiteral("6"));
        ChangeFixture::save(d, d->BitBtn1);
    });
    t.click(t.stock->SB44);
}

// The same steps serve the stock-in and stock-out dialogs, so both classes need Edit1, Edit2,
// Edit4, Edit8 and BitBtn1.
template <class Dialog>
void addOtherStock(StockChanges& t, TOtherStockList* list)
{
    t.inDialog<Dialog>([](Dialog* d) {
        d->Edit1->setText(QStringLiteral("报损"));
        d->Edit2->setText(QStringLiteral("张三"));
        d->Edit4->setFocus();
        QTest::keyClicks(d->Edit4, QStringLiteral("01"));
        d->Edit8->setText(QStringLiteral("2"));
        ChangeFixture::save(d, d->BitBtn1);
    });
    t.click(list->SB44);
}

// The reversed row modified to 5.
template <class Dialog>
void modifyOtherStock(StockChanges& t, TOtherStockList* list)
{
    // The row is chosen on the grid's own dataset, so the same code serves either list; row 1 is
    // the unaudited row.
    list->DBGrid1->dataSet()->MoveTo(1);
    t.inDialog<Dialog>([](Dialog* d) {
        d->Edit8->setText(QStringLiteral("5"));
        ChangeFixture::save(d, d->BitBtn1);
    });
    t.click(list->SB55);
}

// StockReset_SecondRowRefused lets goods 01 be written before goods 02 is refused, so 01's change
// is expected to be undone too.
const ChangeFixture::Case<StockChanges> Cases[] = {
    {"PurchaseAdd_LineRefused", "before insert on cgfx", addPurchase},
    {"PurchaseAdd_StockRefused", "before update on sp", addPurchase},
    {"PurchaseAdd_NewGoodsRowRefused", "before insert on sp", addPurchaseOfGoneGoods},
    {"PurchaseModify_LineRefused", "before update on cgfx", modifyPurchase},
    {"PurchaseModify_StockRefused", "before update on sp", modifyPurchase},
    {"PurchaseReverse_StockRefused", "before update on sp", [](StockChanges& t) { reversePurchaseLine(t, 0); }},
    {"PurchaseReverse_MarkRefused", "before update on cgfx", [](StockChanges& t) { reversePurchaseLine(t, 0); }},
    {"PurchaseReverse_NewGoodsRowRefused", "before insert on sp", [](StockChanges& t) { reversePurchaseLine(t, 2); }},
    {"PurchaseDelete_Refused", "before delete on cgfx", [](StockChanges& t) { t.confirm(t.purchases->SB66); }},
    {"Replenish_LineRefused", "before insert on cgfx", replenish},
    {"Replenish_StockRefused", "before update on sp", replenish},
    {"StockReset_SecondRowRefused", "before update on sp when old.txm='02'", [](StockChanges& t) { t.confirm(t.stock->SB55); }},
    {"StockInAdd_RowRefused", "before insert on rkfx", [](StockChanges& t) { addOtherStock<TFtjrk1>(t, t.stockIn); }},
    {"StockInAdd_StockRefused", "before update on sp", [](StockChanges& t) { addOtherStock<TFtjrk1>(t, t.stockIn); }},
    {"StockInModify_RowRefused", "before update on rkfx", [](StockChanges& t) { modifyOtherStock<TFtjrk1>(t, t.stockIn); }},
    {"StockInModify_StockRefused", "before update on sp", [](StockChanges& t) { modifyOtherStock<TFtjrk1>(t, t.stockIn); }},
    {"StockInReverse_StockRefused", "before update on sp", [](StockChanges& t) { t.confirm(t.stockIn->SB33); }},
    {"StockInReverse_MarkRefused", "before update on rkfx", [](StockChanges& t) { t.confirm(t.stockIn->SB33); }},
    {"StockInDelete_Refused", "before delete on rkfx", [](StockChanges& t) { t.confirm(t.stockIn->SB66); }},
    {"StockOutAdd_StockRefused", "before update on sp", [](StockChanges& t) { addOtherStock<TFtjck1>(t, t.stockOut); }},
    {"StockOutModify_RowRefused", "before update on ckfx", [](StockChanges& t) { modifyOtherStock<TFtjck1>(t, t.stockOut); }},
    {"StockOutReverse_MarkRefused", "before update on ckfx", [](StockChanges& t) { t.confirm(t.stockOut->SB33); }},
    {"StockOutDelete_Refused", "before delete on ckfx", [](StockChanges& t) { t.confirm(t.stockOut->SB66); }},
};

INSTANTIATE_TEST_SUITE_P(EachWrite, StockChanges, ::testing::ValuesIn(Cases), caseName<ChangeFixture::Case<StockChanges>>);

}
