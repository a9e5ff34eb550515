#pragma once
#include "platform/types/Currency.h"
#include <QString>

// A sales ticket as the entry screen holds it when it is stored: its header fields as shown
// there. Its lines are the rows of DM1->AQxsc1.
struct SaleTicket {
    QString number;          // dh, "XS" + yyyymmdd + counter
    bool resumed = false;    // a suspended ticket taken up again: its header is AQxsz1's current row
    QString salesDate;       // rq, "yyyy-mm-dd"
    QString salesperson;     // jsr
    QString card;            // hybm; the walk-in customer is card "0"
    QString member;          // hymc; the walk-in customer is "无卡顾客"
    QString level;           // dj; "无卡顾客" for the walk-in customer
    QString points;          // bcjf, the ticket's points
    QString memberPoints;    // zjf, the member's points before this ticket
    QString addressPhone;    // dhdz
    QString remark;          // bz
    QString totalQuantity;   // E1
    QString totalAmount;     // E2, unrounded
};

namespace Posting {

inline const QString Suspended = QStringLiteral("未审核");
inline const QString CheckedOut = QStringLiteral("已审核");

// Stores the ticket with the audit mark `shbj` (suspend: Suspended): a new ticket's header is
// appended to DM1->AQxsz1 (keyed in today, by the logged-in operator), a resumed ticket's
// header, AQxsz1's current row, is rewritten (number and keyed-in day kept). Then the lines
// added on the screen become stored ("dz" -> "yz") and a resumed ticket's deleted lines
// ("ds") go. One transaction: nothing is half stored.
void storeTicket(const SaleTicket& ticket, const QString& audit);

// Carries the ticket's lines (DM1->AQxsc1) into the sales ledger (xsfx) and the stock, books
// `due` − `paid` as a customer bill (ysfx) when the customer pays less than due, or when a
// refund is paid back short (the shop then owes the customer: a bill below zero), and adds the points and
// `due` to the member row with the ticket's card and name (none for a walk-in customer
// without such a row). `due` is the checkout's amount due, rounded to one decimal; the
// ledger keeps the lines' own amounts. One transaction: all of it or nothing.
void postSale(const SaleTicket& ticket, Currency due, Currency paid);

// The checkout's store: the ticket stored as CheckedOut and posted, all in one transaction.
// A failure leaves no header, no ledger row and no stock change behind, and throws.
void checkOut(const SaleTicket& ticket, Currency due, Currency paid);

}
