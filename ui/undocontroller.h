// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include "compositionhistory.h"
#include "compositionstate.h"
#include "momentchange.h"

#include <QObject>
#include <QPoint>

#include <array>
#include <functional>

class QLineEdit;
class QWidget;

namespace chisloplet {

class PickList;

// Takes the main window's steps (a piece, an Add, a target) back and again: it keeps the
// history of the composition with what the window showed around it, and answers Ctrl+Z, and
// Ctrl+Shift+Z or Ctrl+Y, where no text box takes them for its own typing, and the preview's
// menu items for the same. Showing a moment again changes only what differs from what is shown.
class UndoController : public QObject
{
    Q_OBJECT
public:
    // The main window's parts that a moment holds besides the composition.
    struct Parts
    {
        QWidget *window;
        QLineEdit *preview;
        // Where the text boxes are, whose keys it watches.
        QWidget *composingControls;
        QWidget *panel;
        QWidget *addButton;
        QWidget *generateButton;
        QWidget *hint;
        std::array<PickList *, 5> lists;
        // The controls in tab order: a moment names the focused one by its place here.
        std::array<QWidget *, 13> focusOrder;
    };
    // The window carries out the requests of a step, and says when no step may be taken back
    // (the help overlay is up, or the code was generated).
    UndoController(CompositionState &state, const Parts &parts,
                   std::function<void(Requests)> carryOut, std::function<bool()> blocked);

    // Carries out an operation of the composition as a step that can be taken back.
    template <typename Operation> void takeStep(Operation operation)
    {
        const CompositionMoment before = moment();
        m_carryOut(operation());
        m_history.record(before, moment());
    }

    // What the window shows now, and what it showed at another moment shown again.
    CompositionMoment moment() const;
    void showMoment(const CompositionMoment &moment);

    void undo();
    void redo();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPreviewMenu(QPoint pos);

    CompositionState &m_state;
    Parts m_parts;
    std::function<void(Requests)> m_carryOut;
    std::function<bool()> m_blocked;
    CompositionHistory m_history;
    // The lists' last view, shared by the moments while the lists show the same.
    mutable QList<int> m_listEntries;
    mutable QStringList m_listTexts;
};

} // namespace chisloplet
