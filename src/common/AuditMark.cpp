/*
 * Runs the undo and the NotAudited mark inside one transaction; a refusal returns before the row
 * is edited or anything is committed.
 */
#include "AuditMark.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

namespace AuditMark {

Refusal reverse(Query& row, const Undo& undo)
{
    Transaction together(*row.connection());
    if (Refusal refused = undo())
        return refused;
    row.Edit();
    row.FieldByName(QStringLiteral("shbj")).setAsString(NotAudited);
    row.Post();
    together.commit();
    return {};
}

}
