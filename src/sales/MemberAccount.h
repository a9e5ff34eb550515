#pragma once
#include "platform/types/Currency.h"
#include <QString>
#include <optional>

// What sales and exchanges do to a member's row (kh): its points zjf and its spending zxf. A
// checkout credits the ticket's points and amount due, its reversal debits them; an exchange
// debits the gift's points, its reversal credits them. The change is written through the
// member list's query DM1->AQkh1, inside the caller's transaction.
namespace MemberAccount {

// The refusal of a reversal whose member row is gone.
inline const QString NoMember = QStringLiteral("会员资料不存在，不可反审！");

struct Change {
    Currency points;
    std::optional<Currency> spending = {};   // none: zxf is left as it is (an exchange)

    Change operator-() const;
};

// Points DM1->AQkh1 at the member with this card and name (a card under another name is
// another member); false when there is none.
bool find(const QString& card, const QString& name);

// Adds the change to the member row DM1->AQkh1 stands on; debit takes it off again.
void credit(const Change& change);
void debit(const Change& change);

}
