#pragma once
#include "platform/db/Query.h"

// Keeps a query's grids still while it is rebuilt; they follow again when the scope ends,
// also when the rebuild fails.
class ControlsOff {
public:
    explicit ControlsOff(Query* q) : q_(q) { q_->DisableControls(); }
    ~ControlsOff() { q_->EnableControls(); }
    ControlsOff(const ControlsOff&) = delete;
    ControlsOff& operator=(const ControlsOff&) = delete;

private:
    Query* q_;
};
