#pragma once
#include <string>
#include <vector>

// The speed goals, each a ratio to the bare work in the same run.
namespace Goal {
constexpr double Counter = 1.2;      // a scanned code becomes a line; a checkout posts
constexpr double List = 1.5;         // a list opens (or a query fills it)
constexpr double Statistics = 1.5;   // of one pass over the ledger
constexpr double Maintenance = 2.0;  // a backup, restore or compaction, of the engine's own copy or export
constexpr double None = 0;           // shown for what it tells, held to nothing
}

// A program path beside the bare work it must do at least: the bare benchmarks' times add up.
// After the run the ratio of each pair is printed with its goal.
struct Pair {
    std::string program;
    std::vector<std::string> bare;
    double goal;
};

// Registers pairs at start-up: const bool paired = pairs({...});
bool pairs(std::vector<Pair> more);
const std::vector<Pair>& allPairs();
