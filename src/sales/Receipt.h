#pragma once
#include "sales/Posting.h"

// The checkout's amounts and points as it shows them, for the receipts.
struct Payment {
    Currency due;           // amount due, rounded to one decimal
    Currency paid;
    QString points;         // this ticket's points
    QString totalPoints;    // the member's points with this ticket
    Currency change() const { return paid - due; }
};

// The print of a ticket at checkout, before it is stored, in the form the shop's printer mode
// (danwei.dy) selects: "并口小票" the text receipt on the parallel port, "USB口小票1" and
// "USB口小票2" the 57 mm receipt forms, "普通单据" the sales document; any other mode ("不打印")
// prints nothing. Every failure (no port, no printer) is thrown to the caller, which then
// stores nothing. The lines are those of DM1->AQxsc1.
namespace Receipt {

void print(const SaleTicket& ticket, const Payment& payment);

// The 32-column text receipt on "LPT1", in GBK.
void printText(const SaleTicket& ticket, const Payment& payment);

// The sales document of the ticket in the preview (title "打印预览"), nothing printed.
void previewDocument(const SaleTicket& ticket);

}
