#pragma once
#include "common/AuditMark.h"
#include "platform/types/Currency.h"
#include "sales/TicketLines.h"
#include <QString>
#include <stdexcept>

class Query;

// A sales ticket as the entry screen holds it when it is stored: its header fields as shown
// there, and this counter's unstored changes to its lines.
struct SaleTicket {
    QString number = {};             // dh, "XS" + yyyymmdd + counter
    bool resumed = false;            // a suspended ticket taken up again: its header is stored already
    QString salesDate = {};          // rq, "yyyy-mm-dd"
    QString salesperson = {};        // jsr
    QString card = {};               // hybm; the walk-in customer is card "0"
    QString member = {};             // hymc; the walk-in customer is "无卡顾客"
    QString level = {};              // dj; "无卡顾客" for the walk-in customer
    Currency points = {};            // bcjf, the ticket's points
    Currency memberPoints = {};      // zjf, the member's points before this ticket
    QString addressPhone = {};       // dhdz
    QString remark = {};             // bz
    Currency totalQuantity = {};     // E1
    Currency totalAmount = {};       // E2, unrounded
    TicketLines::Edits edits = {};
};

namespace Posting {

// A ticket's amount due: its total to one decimal (halves away from zero). The checkout
// charges it, the member's spending and a debt follow it and its reversal takes it back; the
// header and the ledger keep the unrounded amounts.
Currency dueOf(Currency total);

// A ticket that cannot be stored as it stands; nothing was written.
class Refused : public std::runtime_error {
public:
    enum Reason {
        TicketGone,     // the resumed ticket was checked out or deleted elsewhere
        NoNumberLeft,   // another ticket holds the number and the day has none left
        LinesChanged,   // the lines are no longer those the screen showed and summed
    };
    Refused(Reason why, const QString& text) : std::runtime_error(text.toStdString()), reason(why), warning(text) {}
    Reason reason;
    QString warning;
};

// The number the ticket is stored under: its own, or, when another counter stored a ticket
// under it meanwhile, the next free one of the day. Throws Refused when it cannot be stored.
// The store itself checks again inside its transaction; the checkout asks first, so that the
// receipt printed before the store carries the number stored.
QString numberFor(const SaleTicket& ticket);

// Stores the ticket with the audit mark `shbj` (suspend: AuditMark::NotAudited): a new
// ticket's header is appended to DM1->AQxsz1 (keyed in today, by the logged-in operator), a
// resumed ticket's header is rewritten (number and keyed-in day kept). Then this counter's added lines become
// stored ("dz" -> "yz") and its deleted ones ("ds") go. One transaction: nothing is half
// stored. Answers the number stored under (see numberFor); throws Refused.
QString storeTicket(const SaleTicket& ticket, const QString& audit);

// The checkout's store: the ticket stored as AuditMark::Audited and posted, all in one
// transaction.
// The posting carries the ticket's lines (as the counter sees them, in entry order) into the
// sales ledger (xsfx) and the stock, books the amount due (dueOf the ticket's total, what the
// checkout charges) less `paid` as a customer bill (ysfx) when the customer pays less than
// due, or when a refund is paid back short (the shop then owes the customer: a bill below
// zero), and adds the points and the amount due to the ticket's member (none for a walk-in
// customer without such a row). A failure leaves no header, no ledger row and no stock change
// behind, and throws.
QString checkOut(const SaleTicket& ticket, Currency paid);

// The undo of a checkout, inside the transaction of its reversal (AuditMark::reverse, which
// then marks the header): for the ticket `header` stands on (a row of xsglz, read as stored),
// its points and amount due (dueOf its total) come off the member row with its card and
// name, every stored line goes back into the stock (a goods row deleted meanwhile comes back
// as "未知" at the line's cost), and its ledger rows and every customer bill with its number
// go (DM1->AQxsfx1 and AQysfx1 are left on an always-empty view). The lines stay, in
// DM1->AQxsc1. Refused, changing nothing, when no such member row exists.
AuditMark::Refusal takeBack(Query& header);

// Deletes the ticket `header` stands on with its stored lines, ledger rows and customer bills,
// in one transaction; stock, points and spending keep what its checkout did.
void deleteTicket(Query& header);

}
