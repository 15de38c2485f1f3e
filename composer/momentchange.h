// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include "compositionstate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace chisloplet {

// What the main window shows around a composition, as plain data: which of its parts are up,
// what each list shows and which control has the keyboard.
struct WindowView
{
    Requests shown;         // of ShowPanel, ShowAddButton, ShowGenerateButton and ShowHint
    QList<int> listEntries; // the entry each list shows, -1 for none
    QStringList listTexts;  // the text in each list's field
    // The focused control by the number the window gives it, NoFocus for none: the window
    // knows its controls, the composition does not.
    int focus = NoFocus;
    static constexpr int NoFocus = -1;

    bool operator==(const WindowView &) const = default;
};

// A composition and its window at one moment.
struct CompositionMoment
{
    CompositionState state;
    WindowView view;
};

// How one moment of a composition differs from another, kept small: the composition only grows
// at its ends, so each growing text and line list is the other moment's start cut back to a
// length, and what differs after that (nothing, as a rule). The target, the joiner, the slots,
// the year count and the view are few and small and are kept as they are.
class MomentChange
{
public:
    // What turns newer back into older.
    static MomentChange between(const CompositionMoment &older, const CompositionMoment &newer);
    // The older moment, from newer or from any moment that starts as newer does.
    CompositionMoment olderFrom(const CompositionMoment &newer) const;
    // The same change from another moment than the one it was taken from: the preview, for
    // one, may have been edited since.
    void moveOnto(const CompositionMoment &from, const CompositionMoment &to);

private:
    // The parts of the composition that grow at their ends, texts first.
    enum Part { Preview, OutputStatement, DeclarationLine, StatementLines, ArrayLines, PartCount };
    static constexpr int TextParts = 3;
    template <typename State> static auto textParts(State &state)
    {
        return std::array{&state.m_previewText, &state.m_outputStatement, &state.m_declarationLine};
    }
    template <typename State> static auto lineParts(State &state)
    {
        return std::array{&state.m_statementLines, &state.m_arrayLines};
    }
    // What the older moment has after the start it keeps, where that is not nothing.
    struct Rests
    {
        std::array<QString, TextParts> texts;
        std::array<QStringList, PartCount - TextParts> lines;
    };

    // Of each part, how much of the newer moment's start the older one keeps.
    std::array<qsizetype, PartCount> m_kept{};
    std::shared_ptr<const Rests> m_rests; // none where each part is only cut back
    QString m_outputTarget;
    bool m_joined = false;
    bool m_yearStatementPending = false;
    bool m_piecesLeftOut = false;
    bool m_dayArrayTaken = false;
    quint16 m_declarationsTaken = 0; // a bit per declaration slot that is empty
    quint8 m_statementsTaken = 0;    // the same for the statement slots
    // The view; its lists and focus only where they differ from the newer moment's.
    bool m_entriesAsNewer = false;
    bool m_textsAsNewer = false;
    bool m_focusAsNewer = false;
    WindowView m_view;
};

} // namespace chisloplet
