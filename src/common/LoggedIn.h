#pragma once
#include <QString>

// Who works in this run: the operator's name as the main window shows it, set once when the
// main window is first shown. Windows whose rules depend on the operator read it here.
namespace LoggedIn {
inline QString operatorName;
}
