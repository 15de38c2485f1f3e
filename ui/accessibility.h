// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

class QString;

namespace chisloplet {

// Tells screen readers what the program's own kinds of widget are: the main window is a
// window, and a widget with clicks (a link, a help text, a help overlay) offers a press action.
// Called by each window before it creates its widgets; registers once.
void registerAccessibility();

// A text as one line for a screen reader: its line breaks become spaces.
QString oneLine(const QString &text);

} // namespace chisloplet
