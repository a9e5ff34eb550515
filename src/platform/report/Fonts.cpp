#include "Fonts.h"
#include <QHash>
#include <cmath>

namespace report {

namespace {
QString family(const QString& name)
{
    static const QHash<QString, QString> families{
        {QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC")},
        {QStringLiteral("黑体"), QStringLiteral("Noto Sans CJK SC")},
    };
    return families.value(name, name);
}
}

QFont reportFont(const FontSpec& spec)
{
    QFont font(family(spec.name));
    // One point is 254/72 tenths of a millimetre.
    font.setPixelSize(std::max(1, int(std::lround(spec.size * 254.0 / 72.0))));
    font.setBold(spec.bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}
