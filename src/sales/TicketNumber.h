#pragma once
#include "common/DocumentNumber.h"

// Sales ticket numbers. A number is taken once a header or a line holds it, so a ticket being
// rung up at another counter keeps its number as one stored there does; and while a customer
// bill or repayment names it: a checkout books what the customer still owes as a bill under
// the ticket's number, and taking back a repayment can make that bill again after its ticket
// was deleted. A new ticket never takes such a number.
namespace TicketNumber {

inline const DocumentNumber::Series Series{
    QStringLiteral("XS"), QStringLiteral("xsglz"),
    {QStringLiteral("xsglz"), QStringLiteral("xsglc"), QStringLiteral("ysfx"), QStringLiteral("skfx")}};

}
