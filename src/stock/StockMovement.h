#pragma once
#include "platform/types/Currency.h"
#include <QString>

class Query;

// The stock of a goods item lives in three columns of its row in sp: kcsl (quantity), kcjg
// (unit cost) and kcje (value). Every stock movement changes them here, by one of two rules,
// through the shared query DM1->AQkcfx1 (the stock list's query): afterwards that query holds
// just the moved goods row, so an open stock list shows only that row until queried again.
//
// A movement writes one goods row; its writer runs it inside a Transaction together with the
// rows of its own (a purchase, a ticket's lines), whose rollback also sets the query back on
// what is stored. No rule checks the stock on hand: a movement out of too little stock
// leaves the quantity negative.
namespace StockMovement {

// A goods item is its code, name and unit, compared as exact text.
struct Goods {
    QString code;
    QString name;
    QString unit;
};

// The goods row a movement appends when it finds none: category "未知", the discount mark
// "未知" too when the movement reverses an earlier one, the stock columns as the writer has
// them (texts written as they are).
struct NewRow {
    QString price = {};     // kcjg
    QString quantity = {};  // kcsl
    QString amount = {};    // kcje; empty: kcsl × kcjg, "0.00"
    bool reversal = false;
};

// The goods a document row names in its columns txm, ppgg and dw.
Goods goodsOf(Query& row);

// Looks the goods row up into DM1->AQkcfx1; true when found, the query then on that row.
bool find(const Goods& goods);

// The moving-average rule of a purchase or replenishment (a purchase reversal passes the
// purchase's quantity and amount negated): the quantity and the value are summed, the unit
// cost becomes their quotient while both are non-zero, a value of zero on a quantity is
// made up from the unit cost, and no quantity leaves no value. The value moves by `amount` as
// its document stores it, taken to two decimals here, so that no caller can add more of a
// product than the line holds and a reversal takes back exactly what the save added.
void moveAtAverageCost(const Goods& goods, Currency quantity, Currency amount, const NewRow& missing);

// The plain rule of every other movement: quantity positive for stock coming in, negative
// for stock going out; the value follows the unchanged unit cost.
void moveAtStockCost(const Goods& goods, Currency quantity, const NewRow& missing);

// The plain rule on the row DM1->AQkcfx1 stands on, without a lookup (the source row of a
// unit conversion, which the stock list shows).
void moveCurrentRow(Currency quantity);

// A stock document row (a purchase line in cgfx, an other stock-in or stock-out in rkfx or
// ckfx) as its save moves the stock, and its reverse audit, which moves it back: its goods
// (txm, ppgg, dw), quantity sl and amount je. Goods gone since come back as a "未知" row at
// the row's price jg holding the movement, marked as a reversal when taking it back.
// A purchase line moves by the moving-average rule.
void postPurchase(Query& row);
void reversePurchase(Query& row);
// An other stock-in (sign +1) or stock-out (-1) moves by the plain rule.
void postOther(Query& row, int sign);
void reverseOther(Query& row, int sign);

}
