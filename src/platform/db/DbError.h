#pragma once
#include <QString>
#include <stdexcept>

// Every failure of the database engine; the application's error box shows message().
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};
