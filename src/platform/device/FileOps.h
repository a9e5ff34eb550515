#pragma once
#include <QString>

// Whole-file work on the disk: copy, delete and replace. Each answers whether it succeeded.
namespace FileOps {

// Copies `from` onto `to`, overwriting it. The copy is written beside `to` and renamed into
// place, so a failed copy leaves an existing `to` untouched and never a half-written one.
bool copyFile(const QString& from, const QString& to);

// Removes a file; a file that is not there counts as removed.
bool deleteFile(const QString& file);

// Renames `from` to `to`, replacing `to` in one step: at no moment is `to` missing.
bool replaceFile(const QString& from, const QString& to);

}
