// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include "compositionstate.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace chisloplet {

// What the main window shows around a composition, as plain data: which of its parts are up,
// what each list shows and which control has the keyboard.
struct WindowView
{
    Requests shown;         // of ShowPanel, ShowAddButton, ShowGenerateButton and ShowHint
    QList<int> listEntries; // the entry each list shows, -1 for none
    QStringList listTexts;  // the text in each list's field
    QString focus;          // the control name of the focused control, or empty

    bool operator==(const WindowView &) const = default;
};

// A composition and its window at one moment.
struct CompositionMoment
{
    CompositionState state;
    WindowView view;
};

// The steps of a composition that can be taken back: the moment before each step, and the
// moments taken back, which the user may take again. A new step drops what was taken back.
class CompositionHistory
{
public:
    // The moments just before and just after a step. A step that changed nothing but the
    // focus (Add with the panel up) is not one to take back, and is not kept.
    void record(const CompositionMoment &before, const CompositionMoment &after);
    bool canUndo() const { return !m_undo.isEmpty(); }
    bool canRedo() const { return !m_redo.isEmpty(); }
    // The moment before the last step; now is kept to be taken again. Without a step, now.
    CompositionMoment undo(const CompositionMoment &now);
    // The moment that the last undo left; now is kept to be taken back again.
    CompositionMoment redo(const CompositionMoment &now);

private:
    QList<CompositionMoment> m_undo;
    QList<CompositionMoment> m_redo;
};

// What the window does to show a moment: each part shown or hidden as it was, and the year
// count running exactly when a year statement is pending.
Requests requestsToShow(const CompositionMoment &moment);

} // namespace chisloplet
