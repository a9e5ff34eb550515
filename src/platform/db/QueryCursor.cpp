#include "Query.h"
#include <algorithm>

// The cursor over the rows, and the grids attached to it that follow its moves and changes.

// ---- cursor ----

// As in every data set: First leaves the cursor at the beginning (Bof) and Last at the end
// (Eof), so that a viewer can tell that it cannot move further that way.
void Query::First()
{
    MoveTo(0);
    bof_ = true;
}

void Query::Last()
{
    MoveTo(RecordCount() - 1);
    eof_ = true;
}

void Query::Next()
{
    if (order_.empty() || pos_ >= RecordCount() - 1) {
        eof_ = true;
        return;
    }
    MoveTo(pos_ + 1);
}

void Query::Prior()
{
    if (order_.empty() || pos_ <= 0) {
        bof_ = true;
        return;
    }
    MoveTo(pos_ - 1);
}

void Query::MoveTo(int position)
{
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        Post();
    if (order_.empty()) {
        eof_ = bof_ = true;
        return;
    }
    pos_ = std::clamp(position, 0, RecordCount() - 1);
    eof_ = bof_ = false;
    notifyCursor();
}

void Query::notifyRow()
{
    if (disabled_)
        resetPending_ = true;
    else
        emit rowChanged(pos_);
}

// ---- attached grids ----

void Query::DisableControls() { ++disabled_; }

void Query::EnableControls()
{
    if (disabled_ > 0 && --disabled_ == 0) {
        // Grids are rebuilt only when rows changed meanwhile; a walk over the rows (totals)
        // just leaves the cursor where it ended.
        if (resetPending_) {
            resetPending_ = false;
            emit layoutReset();
        }
        notifyCursor();
    }
}

void Query::notifyReset()
{
    if (disabled_)
        resetPending_ = true;
    else
        emit layoutReset();
}

void Query::notifyCursor()
{
    if (!disabled_)
        emit cursorMoved(RecNo());
}
