#pragma once
#include "common/DocumentNumber.h"
#include "platform/types/Currency.h"
#include <QString>
#include <QStringList>

class DataSource;
class Query;

// The debt books: open bills (yffx: what the shop owes vendors, ysfx: what customers owe the
// shop), each with `qk` outstanding (< 0: owed the other way), and their repayments (fkfx,
// skfx). A bill is found by its number `dh`; every rule acts on the first row the number finds.
// These are the only writers of bill amounts; callers run them inside their transaction.
namespace Debts {

struct Side {
    QString billTable;        // "yffx" / "ysfx"
    QString prefix;           // "YF" / "YS"
    QString repaymentTable;   // "fkfx" / "skfx"
    QStringList party;        // {"ghs"} / {"hybm", "hymc"}
    DataSource* (*billSource)();        // DSyffx1 / DSysfx1
    DataSource* (*repaymentSource)();   // DSfkfx1 / DSskfx1
    // The shared bill query (AQyffx1 / AQysfx1) and repayment query (AQfkfx1 / AQskfx1).
    Query* bills() const;
    Query* repayments() const;
    // The numbers of the side's bills. A number stays taken while a repayment names it, after
    // the bill it paid off is gone: taking that repayment back makes the bill again under it.
    DocumentNumber::Series numbers() const;
};
extern const Side Vendor;
extern const Side Customer;

// Points the side's bill query at the bills numbered `dh` (every row carrying it) and opens
// it; an open debt list then shows just those.
void findBill(const Side& side, const QString& dh);

// A repayment of `amount` on bill `dh`: qk := qk − amount on its first row; a bill that comes
// to exactly 0 is deleted, one below 0 stays, owed the other way. No bill: nothing changes.
void settle(const Side& side, const QString& dh, Currency amount);

// Takes back a repayment: the current row of the side's repayment query. Its bill gets the
// amount back (qk := qk + je); a bill no longer there is made again from the repayment
// (its date, number, party, amount, handler and remark, no keyed-in day).
void unsettle(const Side& side);

// Checkout of a customer who paid less than due: a customer bill numbered with the ticket,
// appended through AQysfx1 (opened on its current statement when closed), which keeps it.
// A ticket has one bill: when its bill is there already (a reversed ticket checked out again
// after taking back a repayment made its bill again), the amount is added to it.
struct SaleDebt {
    QString ticket;          // the "XS" number; also the bill's remark
    QString date;            // the sales date "yyyy-mm-dd", also the keyed-in day
    QString card, member, handler;
    Currency owed;           // due − paid
};
void recordSaleDebt(const SaleDebt& debt);

// A sales ticket reversed or deleted: every customer bill carrying its number goes, repaid
// or not; AQysfx1 is left on the always-empty view, so an open debt list shows nothing until
// it is queried again.
void dropTicketBills(const QString& ticket);

}
