#pragma once
#include <QFont>
#include <QString>

namespace report {

// A font as the print forms name it: family name, size in points, bold.
struct FontSpec {
    QString name = QStringLiteral("宋体");
    double size = 10;
    bool bold = false;
};

// The font to draw with, sized for a painter whose unit is a tenth of a millimetre; the
// Chinese family names map to installed families as the windows' fonts do.
QFont reportFont(const FontSpec& spec);

}
