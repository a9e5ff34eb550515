#pragma once
#include "common/ListPrint.h"
#include "platform/ui/DBGrid.h"
#include <QDate>
#include <vector>

// What the member list and the birthday reminder show of the members in the same way.
namespace MemberRows {

// The fifteen columns of a member grid.
std::vector<ui::GridColumn> columns();

// prefix + " csrq like '%mmdd'": the birthdays on that month and day of any year, compared by
// the last four characters of the eight-digit birthday.
QString birthdayLine(const QString& prefix, const QDate& day);

// 打印 on the member print form: its title suffix.
ListPrint::Job printJob();

}
