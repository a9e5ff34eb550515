/*
 * Applies the two stock rules to a goods row through the shared query DM1->AQkcfx1. find reopens
 * that query on the exact code, name and unit. A rule then either edits the found row or appends
 * the missing row its caller describes. For a document row, movementOf reads sl, je and jg,
 * multiplies quantity and amount by +1 or -1, and passes them to the average-cost rule for
 * purchases or the plain rule for other movements. Each writer posts exactly one goods row.
 */
#include "stock/StockMovement.h"
#include "common/SharedQuery.h"
#include "data/DataModule.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

namespace StockMovement {

namespace {

Query& stock() { return *DM1->AQkcfx1; }
// Each call looks the field up on whatever row the query currently stands on.
Field column(const char* name) { return stock().FieldByName(QLatin1String(name)); }

// kcje := kcsl × kcjg, "0.00".
void valueAtUnitCost()
{
    // Example: kcsl 3 and kcjg 2.50 give kcje "7.50".
    column("kcje").setAsString((column("kcsl").AsCurrency() * column("kcjg").AsCurrency()).format2());
}

void append(const Goods& goods, const NewRow& row)
{
    Query& q = stock();
    q.Append();
    column("lb").setAsString(QStringLiteral("未知"));
    if (row.reversal)
        column("ztbj").setAsString(QStringLiteral("未知"));
    column("txm").setAsString(goods.code);
    column("ppgg").setAsString(goods.name);
    column("dw").setAsString(goods.unit);
    column("kcjg").setAsString(row.price);
    column("kcsl").setAsString(row.quantity);
    // An empty amount makes the value from the quantity and price just written. Example: price
    // "2.00" and quantity "-3" give "-6.00".
    if (row.amount.isEmpty())
        valueAtUnitCost();
    else
        column("kcje").setAsString(row.amount);
    q.Post();
}

void plainOnCurrentRow(Currency quantity)
{
    Query& q = stock();
    q.Edit();
    // The unit cost is left alone. Example: kcsl 10 at kcjg 2.00 moved by -4 gives kcsl 6 and kcje
    // "12.00".
    column("kcsl").setAsCurrency(column("kcsl").AsCurrency() + quantity);
    valueAtUnitCost();
    q.Post();
}

// What a stock document row moves: its quantity and amount times `factor`, and the row
// appended at its price when the goods is gone.
struct Movement {
    Goods goods;
    Currency quantity;
    Currency amount;
    NewRow missing;
};

} // namespace

Goods goodsOf(Query& row)
{
    const auto text = [&row](const char* field) { return row.FieldByName(QLatin1String(field)).AsString(); };
    return {text("txm"), text("ppgg"), text("dw")};
}

namespace {

Movement movementOf(Query& row, Currency factor, bool reversal)
{
    // A reversal uses factor -1: sl 5 and je 12.50 become -5 and -12.50, taking back exactly what
    // the save added.
    const Currency quantity = row.FieldByName(QStringLiteral("sl")).AsCurrency() * factor;
    const Currency amount = row.FieldByName(QStringLiteral("je")).AsCurrency() * factor;
    // The missing row carries the quantity and amount already multiplied by the factor, so an
    // appended row holds the movement itself.
    return {goodsOf(row), quantity, amount,
            {.price = row.FieldByName(QStringLiteral("jg")).AsString(), .quantity = quantity.general(),
             .amount = amount.general(), .reversal = reversal}};
}

void averaged(const Movement& m) { moveAtAverageCost(m.goods, m.quantity, m.amount, m.missing); }
void plain(const Movement& m) { moveAtStockCost(m.goods, m.quantity, m.missing); }

} // namespace

bool find(const Goods& goods)
{
    Query& q = stock();
    // All three of code, name and unit must match as exact text.
    reopen(&q, {QStringLiteral("SELECT * FROM sp"), QStringLiteral("where txm=") + Sql::quote(goods.code),
                QStringLiteral("and ppgg=") + Sql::quote(goods.name), QStringLiteral("and dw=") + Sql::quote(goods.unit)});
    // With several matching rows the first one is moved.
    if (q.RecordCount() < 1)
        return false;
    q.First();
    return true;
}

void moveAtAverageCost(const Goods& goods, Currency quantity, Currency amount, const NewRow& missing)
{
    if (!find(goods)) {
        append(goods, missing);
        return;
    }
    Query& q = stock();
    q.Edit();
    // Example: kcsl 10, kcje 20.00 plus a purchase of 5 for 12.50 gives count 15 and value 32.50,
    // and kcjg becomes 32.50 / 15 written with two decimals.
    const Currency count = column("kcsl").AsCurrency() + quantity;
    const Currency value = column("kcje").AsCurrency() + amount.rounded(2);
    column("kcsl").setAsCurrency(count);
    column("kcje").setAsCurrency(value);
    // The order matters: a new unit cost first, then a value made up from the unit cost now
    // in the row, then no value without a quantity.
    if (!count.isZero() && !value.isZero())
        column("kcjg").setAsString((value / count).format2());
    // A reversal that leaves value 0 on count 5 rebuilds kcje as 5 × the current kcjg.
    if (!count.isZero() && value.isZero())
        valueAtUnitCost();
    // When the count reaches 0 the value is cleared, but kcjg keeps its last figure.
    if (count.isZero())
        column("kcje").setAsCurrency(Currency());
    q.Post();
}

void moveAtStockCost(const Goods& goods, Currency quantity, const NewRow& missing)
{
    if (find(goods))
        plainOnCurrentRow(quantity);
    else
        append(goods, missing);
}

void moveCurrentRow(Currency quantity) { plainOnCurrentRow(quantity); }

void postPurchase(Query& row) { averaged(movementOf(row, Currency::fromInt(1), false)); }
void reversePurchase(Query& row) { averaged(movementOf(row, Currency::fromInt(-1), true)); }

// sign is +1 for a stock-in and -1 for a stock-out; the reversal negates it.
void postOther(Query& row, int sign) { plain(movementOf(row, Currency::fromInt(sign), false)); }
void reverseOther(Query& row, int sign) { plain(movementOf(row, Currency::fromInt(-sign), true)); }

}
