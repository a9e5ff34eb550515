#pragma once
#include <QString>

// Re-queries DM1->AQyhsz1 on the operator of that name; answers whether the row is there.
bool openOperatorRow(const QString& name);
