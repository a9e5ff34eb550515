#pragma once
#include <QString>

// The folder the program runs from: its database, backups, templates and help files lie there.
namespace ProgramFolder {
QString path();                       // without a trailing separator
QString file(const QString& name);    // path() + "/" + name
void setPath(const QString& folder);  // tests point it at a fresh folder
}
