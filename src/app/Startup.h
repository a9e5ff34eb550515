#pragma once

// The program's entry sequence: splash, data module, the windows made at start, login,
// message loop.
namespace Startup {
// Everything before the message loop; answers whether the main window stands (false when
// the database failed or the login was cancelled: the program ends).
bool start();
// start() and the message loop; answers the process exit code.
int run();
}
