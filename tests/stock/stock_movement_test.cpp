/*
 * Checks the two ways `StockMovement` moves one goods row in `sp`. `moveAtAverageCost` adds an
 * amount and derives the unit cost as value divided by quantity. `moveAtStockCost` moves the
 * quantity at the row's stored cost. The fixture works on one tea row identified by code, name and
 * unit, and reads back `kcsl / kcjg / kcje` as text. The `NewRow` argument decides what a row that
 * does not yet exist is created with. The last tests check that `AQkcfx1` narrows to the moved row
 * and that a quote in a name still finds its row.
 */
#include "ProgramFolderFixture.h"
#include "stock/StockMovement.h"
#include "platform/db/Query.h"

namespace {

// Only literals that parse are passed here, because the optional is dereferenced without a check.
Currency money(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

class StockMovementTest : public ProgramFolderFixture {
protected:
    const StockMovement::Goods tea{QStringLiteral("690001"), QStringLiteral("绿茶"), QStringLiteral("盒")};

    void addGoods(const QString& kcsl, const QString& kcjg, const QString& kcje)
    {
        exec(QStringLiteral("insert into sp (txm, ppgg, dw, lb, kcsl, kcjg, kcje) values ('690001', '绿茶', '盒', '饮料', %1, %2, %3)")
                 .arg(kcsl, kcjg, kcje));
    }
    void purchase(const char* quantity, const char* price)
    {
        const Currency q = money(quantity), p = money(price);
        // The amount goes through two-decimal text and back, the way a stored purchase line holds
        // it. For example, 5 × 4 gives 20.00.
        StockMovement::moveAtAverageCost(tea, q, *Currency::parse((q * p).format2()), {});
    }
    void sell(const char* quantity) { StockMovement::moveAtStockCost(tea, -money(quantity), {}); }
    // kcsl / kcjg / kcje of the tea row, in their shortest forms.
    QString stock()
    {
        // SQLite's `||` turns a whole real into text such as "10.0", which is why the expected
        // strings read that way.
        return scalar(QStringLiteral("select kcsl || ' / ' || kcjg || ' / ' || kcje from sp where txm='690001' and dw='盒'"));
    }
};

TEST_F(StockMovementTest, PurchasesAverageTheCostAndSalesKeepIt)
{
    addGoods("0", "0", "0");
    // 10 at 2 gives 20 / 10 = 2. A further 10 at 3 adds 30, giving 50 / 20 = 2.5. Selling 5 at 2.5
    // takes 12.5 off, leaving 37.5.
    purchase("10", "2");
    EXPECT_EQ(stock(), "10.0 / 2.0 / 20.0");
    purchase("10", "3");
    EXPECT_EQ(stock(), "20.0 / 2.5 / 50.0");
    sell("5");
    EXPECT_EQ(stock(), "15.0 / 2.5 / 37.5");
    purchase("5", "4");  // 57.50 / 20 = 2.875: halves away from zero
    EXPECT_EQ(stock(), "20.0 / 2.88 / 57.5");
    purchase("-20", "2.875");  // the whole quantity returned: no value left, the cost stays
    EXPECT_EQ(stock(), "0.0 / 2.88 / 0.0");
}

TEST_F(StockMovementTest, NegativeStockIsKeptAndPurchasesAverageOntoIt)
{
    addGoods("15", "2.5", "37.5");
    sell("20");
    EXPECT_EQ(stock(), "-5.0 / 2.5 / -12.5");
    // −12.5 + 30 = 17.5 over a quantity of 5 gives a cost of 3.5.
    purchase("10", "3");
    EXPECT_EQ(stock(), "5.0 / 3.5 / 17.5");

    exec(QStringLiteral("update sp set kcsl=-5, kcjg=2.5, kcje=-12.5"));
    purchase("3", "5");  // the value turns positive while the quantity stays negative
    // −12.5 + 15 = 2.5 over a quantity of −2 gives a cost of −1.25. The division is kept even
    // though the result is negative.
    EXPECT_EQ(stock(), "-2.0 / -1.25 / 2.5");
}

// A part of a unit: 12.08 × 0.85 is 10.268, but the line stores 10.27, and the stock value
// moves by what the line stores however the amount was handed over.
TEST_F(StockMovementTest, TheValueMovesByTheAmountAsTheLineStoresIt)
{
    addGoods("0", "0", "0");
    StockMovement::moveAtAverageCost(tea, money("12.08"), money("12.08") * money("0.85"), {});
    EXPECT_EQ(stock(), "12.08 / 0.85 / 10.27");
    StockMovement::moveAtAverageCost(tea, -money("12.08"), -money("10.27"), {});
    EXPECT_EQ(stock(), "0.0 / 0.85 / 0.0");
}

TEST_F(StockMovementTest, APurchaseAtNoPriceValuesTheStockAtTheOldCost)
{
    addGoods("0", "1.5", "0");
    // A zero amount keeps the cost at 1.5 and revalues the stock at 4 × 1.5 = 6.
    purchase("4", "0");
    EXPECT_EQ(stock(), "4.0 / 1.5 / 6.0");
}

TEST_F(StockMovementTest, ThePlainRuleRevaluesAtTheUnitCostWhateverThePrice)
{
    addGoods("3", "1.255", "99");
    StockMovement::moveAtStockCost(tea, money("1"), {});
    // The stored value 99 is ignored. The new value is 4 × 1.255 = 5.02.
    EXPECT_EQ(stock(), "4.0 / 1.255 / 5.02");
    StockMovement::moveAtStockCost(tea, money("-4"), {});
    EXPECT_EQ(stock(), "0.0 / 1.255 / 0.0");
}

TEST_F(StockMovementTest, AMissingRowIsAppendedAsTheWriterGivesIt)
{
    struct Case {
        const char* what;
        StockMovement::NewRow row;
        bool purchase;
        const char* stock;
        const char* ztbj;
    };
    // Each `NewRow` gives a cost, a quantity, an optional amount and a flag. `sp` is emptied
    // first, so the row is missing and the 99 passed in is ignored. Without an amount the value is
    // quantity × cost, for example 3 × 2.5 = 7.5 and −3 × 1.333 = −3.999, shown as −4.0. The flag
    // fills `ztbj`.
    const Case cases[] = {
        {"purchase", {"2.5", "4", "10.00"}, true, "4.0 / 2.5 / 10.0", ""},
        {"replenishment", {"2.5", "3", {}}, true, "3.0 / 2.5 / 7.5", ""},
        {"purchase reversal", {"2.5", "-4", "-10", true}, true, "-4.0 / 2.5 / -10.0", "未知"},
        {"sales posting", {"1.333", "-3", {}}, false, "-3.0 / 1.333 / -4.0", ""},
        {"unit conversion", {"0", "12", "0"}, false, "12.0 / 0.0 / 0.0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("delete from sp"));
        if (c.purchase)
            StockMovement::moveAtAverageCost(tea, money("99"), money("99"), c.row);
        else
            StockMovement::moveAtStockCost(tea, money("99"), c.row);
        EXPECT_EQ(stock(), QString::fromUtf8(c.stock));
        // Every appended row gets `lb` 未知 and the given name, and leaves `jj` null.
        EXPECT_EQ(scalar(QStringLiteral("select lb || '|' || ifnull(ztbj, '') || '|' || ppgg || '|' || ifnull(jj, 'none') from sp")),
                  QStringLiteral("未知|") + QString::fromUtf8(c.ztbj) + QStringLiteral("|绿茶|none"));
    }
}

TEST_F(StockMovementTest, TheStockListQueryHoldsOnlyTheMovedRow)
{
    addGoods("1", "1", "1");
    // Same code and name in another unit (箱): a separate row that the sale must not touch.
    exec(QStringLiteral("insert into sp (txm, ppgg, dw, kcsl) values ('690001', '绿茶', '箱', 7)"));
    sell("1");
    Query* q = DM1->AQkcfx1;
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName(QStringLiteral("dw")).AsString(), "盒");
    EXPECT_EQ(count(QStringLiteral("sp"), QStringLiteral("kcsl=7")), 1);  // the other unit is another row
}

TEST_F(StockMovementTest, AQuoteInTheGoodsNameFindsItsRow)
{
    // The doubled quote stores the name as `Tom's 茶`. The move finds that row (2 − 1 = 1) instead
    // of appending a new one.
    exec(QStringLiteral("insert into sp (txm, ppgg, dw, kcsl, kcjg) values ('7', 'Tom''s 茶', '盒', 2, 1)"));
    StockMovement::moveAtStockCost({QStringLiteral("7"), QStringLiteral("Tom's 茶"), QStringLiteral("盒")}, money("-1"), {});
    EXPECT_EQ(count(QStringLiteral("sp")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select kcsl from sp")), "1");
}

}
