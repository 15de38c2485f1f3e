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
    template <typename Sequence> struct Cut
    {
        qsizetype kept = 0; // of the newer one's start
        Sequence rest;      // what the older one has after that
    };
    using TextCut = Cut<QString>;
    using LinesCut = Cut<QStringList>;
    // The parts of the composition that grow at their ends.
    struct Growing
    {
        TextCut preview;
        TextCut outputStatement;
        TextCut declarationLine;
        LinesCut statementLines;
        LinesCut arrayLines;
    };

    Growing m_growing;
    QString m_outputTarget;
    bool m_joined = false;
    bool m_yearStatementPending = false;
    bool m_dayArrayTaken = false;
    quint16 m_declarationsTaken = 0; // a bit per declaration slot that is empty
    quint8 m_statementsTaken = 0;    // the same for the statement slots
    WindowView m_view;
};

} // namespace chisloplet
