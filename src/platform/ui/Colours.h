#pragma once
#include <QColor>
#include <QPalette>

class QWidget;

namespace ui {

// The warm cream behind the windows and panels, and in the edits only a picker fills.
inline const QColor Cream(255, 251, 240);

// Paints `widget` cream: its background (Window) or, for an edit, its field (Base).
void paintCream(QWidget* widget, QPalette::ColorRole role = QPalette::Window);

}
