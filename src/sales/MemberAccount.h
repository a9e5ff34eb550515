#pragma once
#include "platform/types/Currency.h"
#include <QString>
#include <optional>

// What sales and exchanges do to a member's row (kh): its points zjf and its spending zxf. A
// checkout credits the ticket's points and amount due, its reversal debits them; an exchange
// debits the gift's points, its reversal credits them. Each names its member by the rule of its
// kind; the change is written through the member list's query DM1->AQkh1, left on that row,
// inside the caller's transaction.
namespace MemberAccount {

// The refusal of a reversal whose member row is gone.
inline const QString NoMember = QStringLiteral("会员资料不存在，不可反审！");

struct Change {
    Currency points;
    std::optional<Currency> spending = {};   // none: zxf is left as it is (an exchange)

    Change operator-() const;
};

// A member as a sale or an exchange names it.
class Member {
public:
    // A ticket's member, at its checkout and its reversal: the row with the ticket's card and
    // name (the same card under another name is another member).
    static Member ofTicket(const QString& card, const QString& name) { return Member(card, name); }
    // An exchange's member, at the exchange and its reversal: the row with the card, whatever its
    // name (the first, should several hold the card).
    static Member ofExchange(const QString& card) { return Member(card, std::nullopt); }

private:
    Member(const QString& card, const std::optional<QString>& name) : card_(card), name_(name) {}
    // Points DM1->AQkh1 at the member's row; false when there is none.
    bool open() const;
    friend bool credit(const Member& member, const Change& change);

    QString card_;
    std::optional<QString> name_;
};

// Adds the change to the member's row; debit takes it off again. False, writing nothing, when
// there is no such row.
bool credit(const Member& member, const Change& change);
bool debit(const Member& member, const Change& change);

}
