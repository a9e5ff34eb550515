#include "FocusHandover.h"
#include <QWidget>

namespace ui {

void disableHandingFocusTo(const std::vector<QWidget*>& controls, QWidget* heir)
{
    // Qt passes the keyboard of a control being disabled on to the next control in the tab order
    // (also the keyboard its window gives back when active again): handed to the heir first,
    // the control has none to pass on.
    for (QWidget* control : controls)
        if (control == control->window()->focusWidget())
            heir->setFocus(Qt::OtherFocusReason);
    for (QWidget* control : controls)
        control->setEnabled(false);
}

}
