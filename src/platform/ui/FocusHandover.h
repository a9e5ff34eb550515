#pragma once
#include <vector>

class QWidget;

namespace ui {

// Disables `controls`. One of them that has the keyboard hands it to `heir`, not to whatever
// follows it in the tab order: a move button that ends its own way at the end of a list hands
// it to the one that still moves, so that the next key moves on instead of pressing a button
// the user never chose.
void disableHandingFocusTo(const std::vector<QWidget*>& controls, QWidget* heir);

}
