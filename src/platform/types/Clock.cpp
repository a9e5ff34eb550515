/*
 * Answers the time from an optional fixed value, and falls back to the system clock while that
 * value is invalid.
 */
#include "Clock.h"

namespace {
QDateTime fixedNow;
}

namespace Clock {
QDateTime now() { return fixedNow.isValid() ? fixedNow : QDateTime::currentDateTime(); }
QDate today() { return now().date(); }
void set(const QDateTime& fixed) { fixedNow = fixed; }
QString dateText(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }
}
