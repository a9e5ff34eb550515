/*
 * Builds a QFont sized in tenths of a millimetre: 10 points gives round(35.28) = 35, and never
 * less than 1.
 */
#include "Fonts.h"
#include "platform/ui/Fonts.h"
#include <cmath>

namespace report {

QFont reportFont(const FontSpec& spec)
{
    QFont font(ui::fontFamily(spec.name));
    // One point is 254/72 tenths of a millimetre.
    font.setPixelSize(std::max(1, int(std::lround(spec.size * 254.0 / 72.0))));
    font.setBold(spec.bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}
