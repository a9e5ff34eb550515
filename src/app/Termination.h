#pragma once

// Ending the program from anywhere: the running event loops return and start-up goes no
// further than its next step.
namespace App {
void Terminate();
bool Terminated();
void ResetTermination();   // a new start
}
