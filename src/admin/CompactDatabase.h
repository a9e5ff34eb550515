#pragma once
#include <QString>

// Compacts the database file in place: an encrypted, compacted copy keyed with the same
// password is written to file + ".tmp" and then replaces the file. Throws DbError on any
// failure; a failure leaves the file as it was.
void CompactDatabase(const QString& file);
