#pragma once
#include <QtGlobal>

// The memory the machine has free for a new piece of work, as the system estimates it without
// swapping (MemAvailable); tests set it.
namespace FreeMemory {
// In bytes; the largest value when the system does not say.
qint64 available();
void set(qint64 bytes);   // a negative value returns to the system's figure
}
