/*
 * Sets one palette role to cream, and for Window also turns on auto-fill so it shows.
 */
#include "Colours.h"
#include <QWidget>

namespace ui {

void paintCream(QWidget* widget, QPalette::ColorRole role)
{
    QPalette p = widget->palette();
    p.setColor(role, Cream);
    widget->setPalette(p);
    if (role == QPalette::Window)
        widget->setAutoFillBackground(true);
}

}
