// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QPoint;
class QWidget;

namespace chisloplet {

// The toolkit shows a plain tooltip on one line, however long: a sentence runs across the
// window and covers what it explains. These show tooltips broken into lines of a readable width
// (about 45 average characters of the tooltip font) at spaces; what widgets hold as their
// tooltips, and what screen readers read from them, stays as written.

// The text with its lines broken at the readable width.
QString readableToolTip(const QString &text);

// Shows the text as a tooltip at the readable width, as QToolTip::showText does.
void showReadableToolTip(const QPoint &globalPos, const QString &text, QWidget *widget,
                         int displayMs = -1);

// Shows the text as a note at the readable width inside the widget, along its bottom edge: a
// tooltip below the widget would cover what lies below it.
void showReadableNoteInside(QWidget *widget, const QString &text, int displayMs);

// Every tooltip that the mouse brings up in the program (a widget's, or an entry's in a list)
// is shown at the readable width. Called by each window; installs once.
void showToolTipsReadably();

} // namespace chisloplet
