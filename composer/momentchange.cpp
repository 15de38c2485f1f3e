// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "momentchange.h"

#include "catalogue.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace chisloplet {

using namespace catalogue;

namespace {

bool sameLine(const QString &a, const QString &b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

// How long a start the two have in common. A moment mostly starts as the next one, often in the
// very same memory, so the whole common length is tried first.
qsizetype sharedStart(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    if (a.constData() == b.constData() || QStringView(a).first(n) == QStringView(b).first(n))
        return n;
    return std::mismatch(a.cbegin(), a.cbegin() + n, b.cbegin()).first - a.cbegin();
}

qsizetype sharedStart(const QStringList &a, const QStringList &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    if (a.constData() == b.constData())
        return n;
    return std::mismatch(a.cbegin(), a.cbegin() + n, b.cbegin(), sameLine).first - a.cbegin();
}

template <typename Sequence>
Sequence joined(const Sequence &start, qsizetype kept, const Sequence &rest)
{
    // Nothing cut and nothing added: the very same data, shared.
    if (kept == start.size() && rest.isEmpty())
        return start;
    Sequence older;
    older.reserve(kept + rest.size());
    older.append(start.first(kept));
    older.append(rest);
    return older;
}

template <std::size_t N> unsigned emptySlots(const std::array<QString, N> &slots)
{
    unsigned bits = 0;
    for (std::size_t i = 0; i < N; ++i)
        if (slots[i].isEmpty())
            bits |= 1u << i;
    return bits;
}

} // namespace

MomentChange MomentChange::between(const CompositionMoment &older, const CompositionMoment &newer)
{
    const CompositionState &o = older.state;
    const CompositionState &n = newer.state;
    MomentChange change;
    Rests rests;
    bool anyRest = false;
    const auto olderTexts = textParts(o);
    const auto newerTexts = textParts(n);
    for (int i = 0; i < TextParts; ++i) {
        const QString &text = *olderTexts[i];
        change.m_kept[i] = sharedStart(text, *newerTexts[i]);
        if (change.m_kept[i] < text.size()) {
            rests.texts[i] = text.sliced(change.m_kept[i]);
            anyRest = true;
        }
    }
    const auto olderLines = lineParts(o);
    const auto newerLines = lineParts(n);
    for (int i = 0; i < PartCount - TextParts; ++i) {
        const QStringList &lines = *olderLines[i];
        qsizetype &kept = change.m_kept[TextParts + i];
        kept = sharedStart(lines, *newerLines[i]);
        if (kept < lines.size()) {
            rests.lines[i] = lines.sliced(kept);
            anyRest = true;
        }
    }
    if (o.m_outputTarget != n.m_outputTarget) {
        rests.outputTarget = o.m_outputTarget;
        change.m_targetInRests = true;
        anyRest = true;
    }
    change.m_lists = listsBetween(older.view, newer.view);
    if (change.m_lists.kept == Lists::InRests) {
        rests.listEntries = older.view.listEntries;
        rests.listTexts = older.view.listTexts;
        anyRest = true;
    }
    if (anyRest)
        change.m_rests = std::make_shared<const Rests>(std::move(rests));

    change.m_joined = !o.m_joiner.isEmpty();
    change.m_yearStatementPending = o.m_yearStatementPending;
    change.m_piecesLeftOut = o.m_piecesLeftOut;
    change.m_dayArrayTaken = o.m_dayArraySlot.isEmpty();
    change.m_declarationsTaken = quint16(emptySlots(o.m_declarationSlots));
    change.m_statementsTaken = quint8(emptySlots(o.m_statementSlots));

    change.m_shown = older.view.shown;
    change.m_focusAsNewer = older.view.focus == newer.view.focus;
    if (!change.m_focusAsNewer)
        change.m_focus = older.view.focus;
    return change;
}

MomentChange::ListsOf MomentChange::listsBetween(const WindowView &older, const WindowView &newer)
{
    ListsOf lists;
    if (older.listEntries == newer.listEntries && older.listTexts == newer.listTexts)
        return lists;
    const qsizetype n = older.listEntries.size();
    if (n == older.listTexts.size() && n == newer.listEntries.size() &&
        n == newer.listTexts.size() && n <= std::numeric_limits<qint8>::max()) {
        qsizetype differing = -1;
        int count = 0;
        for (qsizetype i = 0; i < n; ++i) {
            if (older.listEntries[i] != newer.listEntries[i] ||
                older.listTexts[i] != newer.listTexts[i]) {
                differing = i;
                ++count;
            }
        }
        if (count == 1) {
            lists.kept = Lists::OneDiffers;
            lists.list = qint8(differing);
            lists.entry = older.listEntries[differing];
            lists.text = older.listTexts[differing];
            return lists;
        }
    }
    lists.kept = Lists::InRests;
    return lists;
}

void MomentChange::setLists(WindowView &view, const WindowView &newer, const ListsOf &lists,
                            const Rests &rests)
{
    if (lists.kept == Lists::InRests) {
        view.listEntries = rests.listEntries;
        view.listTexts = rests.listTexts;
        return;
    }
    view.listEntries = newer.listEntries;
    view.listTexts = newer.listTexts;
    if (lists.kept == Lists::OneDiffers) {
        view.listEntries[lists.list] = lists.entry;
        view.listTexts[lists.list] = lists.text;
    }
}

CompositionMoment MomentChange::olderFrom(const CompositionMoment &newer) const
{
    static const Rests nothing;
    const Rests &rests = m_rests ? *m_rests : nothing;
    const CompositionState &n = newer.state;
    CompositionMoment older{n, {}};
    CompositionState &o = older.state;
    const auto olderTexts = textParts(o);
    const auto newerTexts = textParts(n);
    for (int i = 0; i < TextParts; ++i)
        *olderTexts[i] = joined(*newerTexts[i], m_kept[i], rests.texts[i]);
    const auto olderLines = lineParts(o);
    const auto newerLines = lineParts(n);
    for (int i = 0; i < PartCount - TextParts; ++i)
        *olderLines[i] = joined(*newerLines[i], m_kept[TextParts + i], rests.lines[i]);

    if (m_targetInRests)
        o.m_outputTarget = rests.outputTarget;
    o.outputStatementChanged();
    o.m_joiner = m_joined ? Joiner.toString() : QString();
    o.m_yearStatementPending = m_yearStatementPending;
    o.m_piecesLeftOut = m_piecesLeftOut;
    o.m_dayArraySlot = m_dayArrayTaken ? QStringList() : dayArrayLines();
    for (Declaration entry : Declarations)
        o.m_declarationSlots[entry] = m_declarationsTaken & (1u << entry)
                                          ? QString()
                                          : DeclarationFragments[entry].toString();
    for (std::size_t entry = 0; entry < o.m_statementSlots.size(); ++entry)
        o.m_statementSlots[entry] =
            m_statementsTaken & (1u << entry) ? QString() : StatementFragments[entry].toString();

    older.view.shown = m_shown;
    setLists(older.view, newer.view, m_lists, rests);
    older.view.focus = m_focusAsNewer ? newer.view.focus : m_focus;
    return older;
}

void MomentChange::moveOnto(const CompositionMoment &from, const CompositionMoment &to)
{
    // Only what the new moment no longer starts with needs to be kept anew.
    static const Rests nothing;
    // The older moment's lists, read before any rest is kept anew.
    std::optional<WindowView> olderLists;
    if (from.view.listEntries != to.view.listEntries || from.view.listTexts != to.view.listTexts) {
        olderLists.emplace();
        setLists(*olderLists, from.view, m_lists, m_rests ? *m_rests : nothing);
    }
    std::optional<Rests> moved;
    const auto rests = [&]() -> Rests & {
        if (!moved)
            moved = m_rests ? *m_rests : Rests();
        return *moved;
    };
    const auto fromTexts = textParts(from.state);
    const auto toTexts = textParts(to.state);
    for (int i = 0; i < TextParts; ++i) {
        if (sharedStart(*fromTexts[i], *toTexts[i]) >= m_kept[i])
            continue;
        const QString older = joined(*fromTexts[i], m_kept[i], rests().texts[i]);
        m_kept[i] = sharedStart(older, *toTexts[i]);
        rests().texts[i] = older.sliced(m_kept[i]);
    }
    const auto fromLines = lineParts(from.state);
    const auto toLines = lineParts(to.state);
    for (int i = 0; i < PartCount - TextParts; ++i) {
        qsizetype &kept = m_kept[TextParts + i];
        const QStringList &start = *fromLines[i];
        if (sharedStart(start, *toLines[i]) >= kept)
            continue;
        const QStringList older = joined(start, kept, rests().lines[i]);
        kept = sharedStart(older, *toLines[i]);
        rests().lines[i] = older.sliced(kept);
    }
    if (!m_targetInRests && from.state.m_outputTarget != to.state.m_outputTarget) {
        rests().outputTarget = from.state.m_outputTarget;
        m_targetInRests = true;
    }
    if (olderLists) {
        m_lists = listsBetween(*olderLists, to.view);
        if (m_lists.kept == Lists::InRests) {
            rests().listEntries = olderLists->listEntries;
            rests().listTexts = olderLists->listTexts;
        }
    }
    if (moved)
        m_rests = std::make_shared<const Rests>(std::move(*moved));

    if (m_focusAsNewer && from.view.focus != to.view.focus) {
        m_focus = from.view.focus;
        m_focusAsNewer = false;
    }
}

} // namespace chisloplet
