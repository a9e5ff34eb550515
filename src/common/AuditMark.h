#pragma once
#include <QString>
#include <functional>
#include <optional>

class Query;

// The audit mark shbj of the rows that have an effect (purchases, other stock movements,
// repayments, sales tickets, points exchanges): the effect on stock, points or debts stands
// while the row is Audited; the reversal takes it back and marks the row NotAudited.
namespace AuditMark {

inline const QString Audited = QStringLiteral("已审核");
inline const QString NotAudited = QStringLiteral("未审核");

// What an undo answers: nothing when it took the effect back, or the warning that refuses the
// reversal, nothing changed.
using Refusal = std::optional<QString>;
using Undo = std::function<Refusal()>;

// The reversal of the row `row` stands on: `undo` takes back its effect and the row is marked
// NotAudited, in one transaction (within the caller's). A refusal or a failure leaves the
// file as it was.
Refusal reverse(Query& row, const Undo& undo);

}
