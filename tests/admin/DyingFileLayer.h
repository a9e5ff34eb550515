#pragma once
#include "FileLayer.h"
#include <signal.h>
#include <unistd.h>

// A file layer for the engine, installed in a program that is to die: it counts the changes
// made to files (a write, a truncation, a removal) and kills the process just before the one it
// is told. Killed before each of them in turn, a program is ended at every point where it could
// leave a file half changed.
namespace DyingFileLayer {

namespace detail {

inline long changes = 0;
inline long dieAt = 0;

inline void change(const char*)
{
    if (++changes == dieAt)
        kill(getpid(), SIGKILL);
}

}

// Makes the layer the engine's default for every connection opened from now on.
inline void install() { FileLayer::install(detail::change); }

// The process dies just before its `n`-th change to a file from now on.
inline void dieAtChange(long n)
{
    detail::dieAt = detail::changes + n;
}

// The changes to files made so far.
inline long changes() { return detail::changes; }

}
