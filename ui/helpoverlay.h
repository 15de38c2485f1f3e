// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QCursor>
#include <QFrame>
#include <QPointer>

#include <optional>

class QLabel;

namespace chisloplet {

// A help overlay: a blue panel over part of a window, hidden at start, with an instruction text
// and, below it, lines of its own (the main window's credit line and links). Showing it puts
// the keyboard on the instruction text, also when it is already shown; a click on that text or
// Escape hides it. Both windows have one.
class HelpOverlay : public QFrame
{
    Q_OBJECT
public:
    // What a click on the blue surface around the texts does: hide the overlay, or nothing
    // (the overlay only keeps the click from what lies below).
    enum class Surface { Hides, KeepsClicks };
    // Where the keyboard goes when the overlay hides: back to the control that had it before,
    // if that is still shown, or else to the window's own; or straight to the window's own.
    enum class FocusBack { ToBefore, ToOwn };

    HelpOverlay(QWidget *parent, QStringView name, QRect geometry, Surface surface);

    // The instruction text, word-wrapped in its own colours; a click on it hides the overlay.
    QLabel *addInstruction(QStringView name, QRect geometry, const QString &text,
                           const QColor &background, const QColor &textColour);
    // A line of plain text on the blue, sized to its text from the geometry's top left: one
    // that keeps its clicks, which do nothing, or a link in bold, which the keyboard reaches
    // after the instruction text and whose click is linkClicked.
    enum class Line { Plain, Link };
    QLabel *addLine(QStringView name, QRect geometry, const QString &text, Line kind);

    // While the overlay is up, what it covers is hidden, so that neither the keyboard nor a
    // screen reader reaches it; it is seen again unchanged when the overlay goes.
    void setCovered(QWidget *covered);
    void setFocusBack(FocusBack how, QWidget *own);

    void showOverlay();
    void hideOverlay();
    // Tab or Shift+Tab while the overlay is up: the instruction text and the links, round.
    void focusNextInside(bool next);

Q_SIGNALS:
    void linkClicked(QLabel *link);

private:
    QLabel *m_instruction = nullptr;
    QList<QWidget *> m_focusRing;
    QWidget *m_covered = nullptr;
    FocusBack m_focusBack = FocusBack::ToOwn;
    QWidget *m_ownFocus = nullptr;
    QPointer<QWidget> m_focusBefore;
    // Made with the first link, for all of them.
    std::optional<QCursor> m_linkCursor;
};

} // namespace chisloplet
