#pragma once

// The program's entry sequence: splash, data module, the windows made at start, login,
// message loop.
namespace Startup {
// The program speaks Chinese whatever the system's locale: dates and the names in them come
// from the Chinese locale, and the toolkit's own texts (edit menus, calendar, file and printer
// dialogs) from its Chinese translations. Numbers are unaffected: the program writes and reads
// them without the locale. Called first by start().
void useChinese();
// Everything before the message loop; answers whether the main window stands (false when
// the database failed or the login was cancelled: the program ends).
bool start();
// start() and the message loop; answers the process exit code.
int run();
}
