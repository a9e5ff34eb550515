#pragma once
#include "platform/types/Currency.h"
#include <QList>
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

// This counter's changes to the lines of the ticket on its screen that are not stored yet, by
// line id: the lines it added (marked "dz") and the stored lines it deleted (marked "ds").
// Every statement that shows, stores or gives up these changes names the ticket and these
// lines, so that another counter's unstored lines and deletions on the same file, even on the
// same resumed ticket, are never shown, stored, deleted or restored with them.
struct Edits {
    QList<qint64> added;
    QList<qint64> deleted;
};

// Appends a line of quantity 1, priced for the member, marked "dz" (not yet stored with its
// ticket), posts it and answers its id.
qint64 append(Query& lines, const QString& dh, const Goods& goods, const Member& member);

// Prices every line again for the member (after the card changed), in one transaction.
void reprice(Query& lines, const Member& member);

// Stores a quantity or price typed in the line editor on the current line: its cost amount,
// profit and points follow; the list price and discount stay.
void change(Query& lines, const QString& sl, const QString& jg, const QString& je, const Member& member);

// Sums quantity, amount and points over all lines, in fixed point; the current line stays.
Totals totals(Query& lines);

// The condition line that keeps to a ticket's stored lines: lines added at a counter and not
// stored yet (another counter's, on the same number) are no part of the ticket.
inline const QString StoredOnly = QStringLiteral("and bj<>'dz'");

// The statement for the lines of ticket `dh` as the counter with `edits` sees them, in entry
// order: the ticket's stored lines (with those another counter deleted but has not stored
// yet), less those this counter deleted, with those it added.
QString view(const QString& dh, const Edits& edits);
// Opens the lines on that statement.
void show(Query& lines, const QString& dh, const Edits& edits);

// Deletes the current line: one this counter added goes at once; a stored one is marked "ds"
// until its ticket is stored again, and the lines are shown without it.
void remove(Query& lines, const QString& dh, Edits& edits);

// Inside the store of ticket `dh`: the added lines become stored ("yz"), the deleted ones go.
void store(Connection& db, const QString& dh, const Edits& edits);
// The ticket given up (the screen closed, or another ticket taken up): the added lines go,
// the deleted ones come back as they were stored.
void giveUp(Connection& db, const QString& dh, const Edits& edits);
// The added lines move from number `from` to `to` (another counter stored a ticket as `from`).
void renumber(Connection& db, const QString& from, const QString& to, const Edits& edits);

}
