#pragma once
#include <QString>

namespace MemberCard {

// Opens the data module's member query on the card; answers how many members hold it (a card
// names a member only when exactly one holds it).
int open(const QString& card);

}
