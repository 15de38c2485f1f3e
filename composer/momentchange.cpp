// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "momentchange.h"

#include "catalogue.h"

#include <algorithm>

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

template <typename Cut, typename Sequence>
Cut cutBetween(const Sequence &older, const Sequence &newer)
{
    const qsizetype kept = sharedStart(older, newer);
    return {kept, kept == older.size() ? Sequence() : older.sliced(kept)};
}

template <typename Cut, typename Sequence>
void moveCut(Cut &cut, const Sequence &from, const Sequence &to)
{
    if (sharedStart(from, to) >= cut.kept)
        return;
    cut = cutBetween<Cut>(joined(from, cut.kept, cut.rest), to);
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
    change.m_growing = {
        cutBetween<TextCut>(o.m_previewText, n.m_previewText),
        cutBetween<TextCut>(o.m_outputStatement, n.m_outputStatement),
        cutBetween<TextCut>(o.m_declarationLine, n.m_declarationLine),
        cutBetween<LinesCut>(o.m_statementLines.lines(), n.m_statementLines.lines()),
        cutBetween<LinesCut>(o.m_arrayLines.lines(), n.m_arrayLines.lines()),
    };
    change.m_outputTarget = o.m_outputTarget;
    change.m_joined = !o.m_joiner.isEmpty();
    change.m_yearStatementPending = o.m_yearStatementPending;
    change.m_dayArrayTaken = o.m_dayArraySlot.isEmpty();
    change.m_declarationsTaken = quint16(emptySlots(o.m_declarationSlots));
    change.m_statementsTaken = quint8(emptySlots(o.m_statementSlots));
    change.m_view = older.view;
    return change;
}

CompositionMoment MomentChange::olderFrom(const CompositionMoment &newer) const
{
    const CompositionState &n = newer.state;
    const Growing &g = m_growing;
    CompositionMoment older{n, m_view};
    CompositionState &o = older.state;
    o.m_previewText = joined(n.m_previewText, g.preview.kept, g.preview.rest);
    o.m_outputStatement =
        joined(n.m_outputStatement, g.outputStatement.kept, g.outputStatement.rest);
    o.m_declarationLine =
        joined(n.m_declarationLine, g.declarationLine.kept, g.declarationLine.rest);
    o.m_statementLines =
        LineList(joined(n.m_statementLines.lines(), g.statementLines.kept, g.statementLines.rest));
    o.m_arrayLines = LineList(joined(n.m_arrayLines.lines(), g.arrayLines.kept, g.arrayLines.rest));
    o.m_outputTarget = m_outputTarget;
    o.m_joiner = m_joined ? Joiner.toString() : QString();
    o.m_yearStatementPending = m_yearStatementPending;
    o.m_dayArraySlot = m_dayArrayTaken ? LineList() : dayArrayLines();
    for (Declaration entry : Declarations)
        o.m_declarationSlots[entry] = m_declarationsTaken & (1u << entry)
                                          ? QString()
                                          : DeclarationFragments[entry].toString();
    for (std::size_t entry = 0; entry < o.m_statementSlots.size(); ++entry)
        o.m_statementSlots[entry] =
            m_statementsTaken & (1u << entry) ? QString() : StatementFragments[entry].toString();
    return older;
}

void MomentChange::moveOnto(const CompositionMoment &from, const CompositionMoment &to)
{
    const CompositionState &f = from.state;
    const CompositionState &t = to.state;
    moveCut(m_growing.preview, f.m_previewText, t.m_previewText);
    moveCut(m_growing.outputStatement, f.m_outputStatement, t.m_outputStatement);
    moveCut(m_growing.declarationLine, f.m_declarationLine, t.m_declarationLine);
    moveCut(m_growing.statementLines, f.m_statementLines.lines(), t.m_statementLines.lines());
    moveCut(m_growing.arrayLines, f.m_arrayLines.lines(), t.m_arrayLines.lines());
}

} // namespace chisloplet
