#pragma once
#include <QString>
#include <stdexcept>

struct sqlite3;

// Every failure of the database engine; the application's error box shows message().
class DbError : public std::runtime_error {
public:
    // What went wrong, as far as the operator can do something about it.
    enum class Kind { Other, NotFound, NotADatabase, Busy, ReadOnly, DiskFull, Damaged, Io, Refused, Changed };

    explicit DbError(const QString& message, Kind kind = Kind::Other, const QString& detail = {});

    // The engine's failure (its result code and its own English text) as the operator reads
    // it: a Chinese sentence saying what happened and what to do, the engine's text as detail.
    static DbError fromEngine(int resultCode, const QString& engineText);
    // The last failure on a connection of the engine, as above.
    static DbError fromEngine(sqlite3* db);
    // The sentence for a data file another program holds, ending in what that means now.
    static QString fileInUse(const QString& consequence);

    const QString& message() const { return message_; }
    Kind kind() const { return kind_; }
    const QString& detail() const { return detail_; }

private:
    QString message_;
    Kind kind_;
    QString detail_;
};
