#pragma once

// Blocks the thread for a while, as the start-up and compaction pauses do.
namespace Pause {
void sleep(int milliseconds);
}
