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
// the year count and the view are few and small and are kept as they are; of the lists, only
// the one a step changed.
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
    // What the older moment has after the start it keeps, where that is not nothing; its
    // target where that differs (a step that chose it); and its lists' entries and texts where
    // they differ from the newer moment's in more than one list.
    struct Rests
    {
        std::array<QString, TextParts> texts;
        std::array<QStringList, PartCount - TextParts> lines;
        QString outputTarget;
        QList<int> listEntries;
        QStringList listTexts;
    };
    // How the older moment's lists differ from the newer one's. A step changes one list as a
    // rule (a pick), which is kept here without a rest of its own.
    enum class Lists : quint8 { AsNewer, OneDiffers, InRests };
    struct ListsOf
    {
        Lists kept = Lists::AsNewer;
        qint8 list = -1;
        int entry = -1;
        QString text;
    };
    static ListsOf listsBetween(const WindowView &older, const WindowView &newer);
    static void setLists(WindowView &view, const WindowView &newer, const ListsOf &lists,
                         const Rests &rests);

    // Of each part, how much of the newer moment's start the older one keeps.
    std::array<qsizetype, PartCount> m_kept{};
    std::shared_ptr<const Rests> m_rests; // none where nothing above is needed
    bool m_targetInRests = false;
    bool m_joined = false;
    bool m_yearStatementPending = false;
    bool m_piecesLeftOut = false;
    bool m_dayArrayTaken = false;
    quint16 m_declarationsTaken = 0; // a bit per declaration slot that is empty
    quint8 m_statementsTaken = 0;    // the same for the statement slots
    // The view: what is shown, its lists as above, the focus where it differs.
    bool m_focusAsNewer = false;
    Requests m_shown;
    ListsOf m_lists;
    int m_focus = WindowView::NoFocus;
};

} // namespace chisloplet
