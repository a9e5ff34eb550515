#pragma once
#include "common/AuditMark.h"

class Query;

// What a points exchange does to the member and the gift stock, and its reversal: the exchange
// is the row of duihuan `row` stands on (the member's card hybm, the gift txm, ppgg, dw, its
// quantity sl, points per unit jfjs and points bcjf). Both run inside the caller's
// transaction, so the exchange row and its effects are written together or not at all.
namespace ExchangePoints {

// The points leave the member and the quantity the gift's stock (its value follows). A member
// or gift that no longer exists is left alone; the gift stock may go below zero.
void take(Query& row);

// The undo of an exchange (AuditMark::reverse then marks the row): refused, changing nothing,
// when the member no longer exists. Otherwise the points go back to the member and the
// quantity to the gift, which is recreated (price and value 0) when it was deleted meanwhile.
AuditMark::Refusal giveBack(Query& row);

}
