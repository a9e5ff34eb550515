#pragma once
#include "platform/types/Currency.h"
#include <QString>

class Connection;
class Query;

// The lines of a sales ticket (xsglc over the shared query AQxsc1) and the pricing rule that
// every writer of lines follows. Lines are written as text, as the screen shows them.
namespace TicketLines {

inline const QString Discounted = QStringLiteral("打折");
inline const QString WalkIn = QStringLiteral("无卡顾客");

// The goods a line is made of, as the goods row gives them.
struct Goods {
    QString txm, ppgg, dw;
    QString zkbj;   // the goods' discount mark
    QString yjg;    // list price
    QString jfjs;   // points factor
    QString cbjg;   // cost price
};

// The member a ticket is priced for: the discount multiplier and the level.
struct Member {
    QString zk;
    QString dj;
};

struct Totals {
    Currency sl, je, bcjf;
};


// Appends a line of quantity 1, priced for the member, marked "dz" (not yet stored with its
// ticket), and posts it.
void append(Query& lines, const QString& dh, const Goods& goods, const Member& member);

// Prices every line again for the member (after the card changed), in one transaction.
void reprice(Query& lines, const Member& member);

// Stores a quantity or price typed in the line editor on the current line: its cost amount,
// profit and points follow; the list price and discount stay.
void change(Query& lines, const QString& sl, const QString& jg, const QString& je, const Member& member);

// Sums quantity, amount and points over all lines, in fixed point.
Totals totals(Query& lines);

// The lines shown for a new ticket, a resumed one, and a resumed one after a deletion.
void showNew(Query& lines, const QString& dh);
void showStored(Query& lines, const QString& dh);
void showKept(Query& lines, const QString& dh);

// The clean-up when the entry screen closes: unstored lines go, deleted ones come back.
void discardUnstored(Connection& db);

}
