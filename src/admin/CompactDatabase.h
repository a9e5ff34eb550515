#pragma once
#include <QString>

// Compacts the database file in place: with the file held alone, a compacted copy is made in
// memory, checked as a shop database, and copied back over the file's content by the engine.
// Throws FileMaintenance::FileInUse while another program has the file open, DbError on any
// other failure; a failure leaves the file's content as it was.
void CompactDatabase(const QString& file);
