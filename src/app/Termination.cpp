/*
 * A file-wide flag records that Terminate ran; ResetTermination clears it before a new start.
 */
#include "Termination.h"
#include <QCoreApplication>

namespace {
bool terminated = false;
}

namespace App {

void Terminate()
{
    terminated = true;
    QCoreApplication::exit(0);
}

bool Terminated() { return terminated; }
void ResetTermination() { terminated = false; }

}
