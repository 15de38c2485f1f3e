// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include "compositionstate.h"
#include "momentchange.h"

#include <deque>

namespace chisloplet {

// The steps of a composition that can be taken back: the moment before each step, and the
// moments taken back, which the user may take again. A new step drops what was taken back.
// Each moment is kept as its change from the next one, so a step costs what it changed, not
// the whole composition.
class CompositionHistory
{
public:
    // The moments just before and just after a step. A step that changed nothing but the
    // focus (Add with the panel up) is not one to take back, and is not kept.
    void record(const CompositionMoment &before, const CompositionMoment &after);
    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    // The moment before the last step; now is kept to be taken again. Without a step, now.
    CompositionMoment undo(const CompositionMoment &now);
    // The moment that the last undo left; now is kept to be taken back again.
    CompositionMoment redo(const CompositionMoment &now);

private:
    void follow(const CompositionMoment &now);
    // Takes the newest change of from back onto now, and keeps its reverse in to.
    CompositionMoment step(std::deque<MomentChange> &from, std::deque<MomentChange> &to,
                           const CompositionMoment &now);

    // In blocks: a long history takes no spare room for its next steps, as a doubling list does.
    std::deque<MomentChange> m_undo;
    std::deque<MomentChange> m_redo;
    // The moment the last change of each list leads from: the last one this history was shown.
    // Between two calls the composition may change outside a step (the user edits the
    // preview, the year statement arrives); the changes are then moved onto the new moment.
    CompositionMoment m_base;
};

// What the window does to show a moment: each part shown or hidden as it was, and the year
// count running exactly when a year statement is pending.
Requests requestsToShow(const CompositionMoment &moment);

} // namespace chisloplet
