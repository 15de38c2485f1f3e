// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "compositionhistory.h"

namespace chisloplet {

void CompositionHistory::record(const CompositionMoment &before, const CompositionMoment &after)
{
    WindowView afterWithFocusBefore = after.view;
    afterWithFocusBefore.focus = before.view.focus;
    if (after.state == before.state && afterWithFocusBefore == before.view)
        return;
    m_undo.append(before);
    m_redo.clear();
}

CompositionMoment CompositionHistory::undo(const CompositionMoment &now)
{
    if (m_undo.isEmpty())
        return now;
    m_redo.append(now);
    return m_undo.takeLast();
}

CompositionMoment CompositionHistory::redo(const CompositionMoment &now)
{
    if (m_redo.isEmpty())
        return now;
    m_undo.append(now);
    return m_redo.takeLast();
}

Requests requestsToShow(const CompositionMoment &moment)
{
    const Requests shown = moment.view.shown;
    const auto either = [&](Request show, Request hide) { return shown & show ? show : hide; };
    Requests requests = either(Request::ShowPanel, Request::HidePanel);
    requests |= either(Request::ShowAddButton, Request::HideAddButton);
    requests |= either(Request::ShowGenerateButton, Request::HideGenerateButton);
    requests |= either(Request::ShowHint, Request::HideHint);
    requests |=
        moment.state.yearStatementPending() ? Request::StartYearCount : Request::StopYearCount;
    return requests;
}

} // namespace chisloplet
