#pragma once

// The program's entry sequence: splash, data module, the windows made at start, login,
// message loop. Answers the process exit code.
namespace Startup {
int run();
}
