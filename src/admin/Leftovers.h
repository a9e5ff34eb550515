#pragma once

// What work cut off by the end of a program (killed, or the power gone) leaves behind:
// scratch copies of a backup (beside its target, wherever the user chose it, with its journal)
// and of a compaction by an earlier version (QZLData1.mdb.tmp), and ticket lines rung up or
// deleted at a counter that never stored or gave up its ticket. The program that starts while no
// other program is on the shop file removes them: no backup, compaction or counter of another
// program is then running. Before anything opens the file, a write-ahead log beside it that does
// not prove to be its own (left when another copy of the file was put in its place, or copied
// from another shop's) is set aside, and the operator told where.
namespace Leftovers {

// Before the data module connects. The file is held alone throughout, so no other program
// starts working on it meanwhile; while another program has it open nothing is touched.
// Answers whether it was alone. Never fails: a file that cannot be opened is left to the
// connection to report.
bool removeAtStart();

}
