#pragma once

class QWidget;

// What the window manager puts around the program's windows.
namespace ui {

// Frames `window`, a dialog or message box about to be shown (its window flags those of a dialog
// with a title and a close box), as a single-border window with a system menu only: no minimise
// or maximise. Managers that honour the toolkit's frame hints need nothing more; those that
// ignore the hints for these two buttons (openbox) leave them off the one kind of titled window
// they never minimise or maximise, which the window is therefore announced as first, before the
// dialog it is.
void frameAsDialog(QWidget& window);

}
