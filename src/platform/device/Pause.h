#pragma once
#include <functional>

// Blocks the thread for a while, as the start-up and compaction pauses do.
namespace Pause {
void sleep(int milliseconds);
// Tests: what a pause does instead of blocking; an empty function blocks again.
void replace(std::function<void(int milliseconds)> instead);
}
