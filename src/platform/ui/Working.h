#pragma once
#include <functional>

namespace ui {

// Runs `work` on a thread of its own while the windows go on painting under the busy cursor.
// What the user does meanwhile (clicks, keys) is dropped and no window closes, so nothing
// else starts and no window goes away before the work ends. Returns when `work` has ended and
// throws on what it threw. `work` touches no window and no connection of this thread.
void whileWorking(const std::function<void()>& work);

}
