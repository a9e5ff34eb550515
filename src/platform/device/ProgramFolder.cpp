/*
 * Gives the program's folder, or the one a test set, and joins file names onto it.
 */
#include "ProgramFolder.h"
#include <QCoreApplication>
#include <QDir>

namespace {
QString overridden;
}

namespace ProgramFolder {
QString path()
{
    return overridden.isEmpty() ? QCoreApplication::applicationDirPath() : overridden;
}
QString file(const QString& name) { return QDir(path()).filePath(name); }
// cleanPath drops any trailing separator, and an empty folder brings back the application's own
// folder.
void setPath(const QString& folder) { overridden = QDir::cleanPath(folder); }
}
