#pragma once
#include "platform/types/Currency.h"
#include <QString>

// What a points exchange does to the member and the gift stock. Both run inside the caller's
// transaction, so the exchange row and its effects are written together or not at all.
namespace ExchangePoints {

struct Line {
    QString card;                    // kh.bm
    QString code, name, unit;        // the gift: zp.txm, ppgg, dw
    Currency quantity, perUnit, points;
};

// The points leave the member and the quantity the gift's stock (its value follows). A member
// or gift that no longer exists is left alone; the gift stock may go below zero.
void take(const Line& line);

// The reversal: false, changing nothing, when the member no longer exists. Otherwise the
// points go back to the member and the quantity to the gift, which is recreated (price and
// value 0) when it was deleted meanwhile.
bool giveBack(const Line& line);

}
