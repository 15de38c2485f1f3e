// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "compositionhistory.h"

namespace chisloplet {

void CompositionHistory::follow(const CompositionMoment &now)
{
    if (!m_undo.empty())
        m_undo.back().moveOnto(m_base, now);
    if (!m_redo.empty())
        m_redo.back().moveOnto(m_base, now);
    m_base = now;
}

void CompositionHistory::record(const CompositionMoment &before, const CompositionMoment &after)
{
    WindowView afterWithFocusBefore = after.view;
    afterWithFocusBefore.focus = before.view.focus;
    if (after.state == before.state && afterWithFocusBefore == before.view)
        return;
    follow(before);
    m_undo.push_back(MomentChange::between(before, after));
    m_redo.clear();
    m_base = after;
}

CompositionMoment CompositionHistory::undo(const CompositionMoment &now)
{
    return step(m_undo, m_redo, now);
}

CompositionMoment CompositionHistory::redo(const CompositionMoment &now)
{
    return step(m_redo, m_undo, now);
}

CompositionMoment CompositionHistory::step(std::deque<MomentChange> &from,
                                           std::deque<MomentChange> &to,
                                           const CompositionMoment &now)
{
    if (from.empty())
        return now;
    follow(now);
    CompositionMoment moment = from.back().olderFrom(now);
    from.pop_back();
    to.push_back(MomentChange::between(now, moment));
    m_base = moment;
    return moment;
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
