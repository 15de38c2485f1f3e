// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

class QObject;
class QString;

namespace chisloplet {

// Tells screen readers what the program's own kinds of widget are: the main window is a
// window, and a multi-line box's text area is part of the box. Called by each window before it
// creates its widgets; registers once.
void registerAccessibility();

// What screen readers are told about a widget is made once and kept, as early as the widget's
// construction; after the widget has become one of the program's own kinds, it is made anew.
void renewAccessible(QObject *object);

// A text as one line for a screen reader: its line breaks become spaces.
QString oneLine(const QString &text);

// A caption without the arrow drawn at its end ("--->"), which a screen reader would spell out.
QString withoutArrow(const QString &text);

} // namespace chisloplet
