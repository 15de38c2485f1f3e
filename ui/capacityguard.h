// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QLineEdit;
class QWidget;

namespace chisloplet {

// The most characters a text box of the main window holds. A line edit lays out and draws its
// whole text on every change; this size keeps every action of the window well within a tenth
// of a second (bench/README.md).
inline constexpr int BoxCapacity = 65536;

// The most characters the result window's code box takes in: the box lays out a whole line on
// every change and draws each visible line whole, so a text of this size even in one line keeps
// every action within a tenth of a second (bench/README.md, "The code box"). The generated code
// itself may be longer; the box then takes nothing that would make it longer still.
inline constexpr int CodeBoxCapacity = 65536;

// Keeps the line edits it is given within BoxCapacity. Typing, a paste, a drop or an input
// method's text that would take a box past it is refused whole, and the box says why: nothing
// is ever cut off.
class CapacityGuard : public QObject
{
public:
    using QObject::QObject;

    void watch(QLineEdit *box);

protected:
    // Refuses the clipboard, the selection and drops before the toolkit copies them into the
    // box; everything else meets the box's validator.
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Shows at the widget that a text did not go in because the box it was meant for is full.
void sayBoxIsFull(QWidget *widget, const QString &message);

// Why a box that holds at most this many characters did not take a text.
QString boxFullMessage(int capacity);

} // namespace chisloplet
