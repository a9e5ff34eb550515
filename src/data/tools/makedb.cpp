// Writes the initial database of a new program folder. An existing file is a shop's data
// and is never touched.
#include "data/Schema.h"
#include "platform/db/DbError.h"
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makedb FILE\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    if (QFile::exists(file))
        return 0;
    try {
        Schema::createDatabaseFile(file);
    } catch (const DbError& e) {
        std::fprintf(stderr, "makedb: %s\n", e.what());
        return 1;
    }
    return 0;
}
