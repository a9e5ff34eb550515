/*
 * Turns a window's font name into an installed family and builds a QFont from it at the given size
 * and weight.
 */
#include "Fonts.h"

namespace ui {

QString fontFamily(const QString& chineseName)
{
    if (chineseName == QStringLiteral("宋体"))
        return QStringLiteral("Noto Serif CJK SC");
    if (chineseName == QStringLiteral("黑体"))
        return QStringLiteral("Noto Sans CJK SC");
    // Matching is exact, so any other spelling or spacing of a name falls through unchanged.
    return chineseName;
}

QFont font(const QString& chineseName, int pointSize, bool bold)
{
    QFont f(fontFamily(chineseName), pointSize);
    f.setBold(bold);
    return f;
}

}
