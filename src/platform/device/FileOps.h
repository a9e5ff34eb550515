#pragma once
#include <QString>

// Whole-file work on the disk. Answers whether it succeeded.
namespace FileOps {

// Copies `from` onto `to`, overwriting it. The copy is written beside `to` and renamed into
// place, so a failed copy leaves an existing `to` untouched and never a half-written one.
bool copyFile(const QString& from, const QString& to);

}
