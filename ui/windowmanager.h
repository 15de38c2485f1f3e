// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <Qt>

class QWidget;

namespace chisloplet {

// The main window's frame: a title bar with a close button, no maximise button, and the
// platform's way to stay out of the task bar. On Windows a tool window would be left out of
// Alt+Tab too and could not be minimised, so there it is an ordinary window with a minimise
// button, and leaveOutOfTaskBars() takes its task-bar button away.
Qt::WindowFlags mainWindowFlags();

// Asks the window manager to leave a window out of task bars. Qt has no call for it; on X11
// the window's _NET_WM_STATE gets _NET_WM_STATE_SKIP_TASKBAR before the window is first shown;
// on Windows the shell's task-bar list drops the window's button each time it is shown.
// Elsewhere (Wayland, macOS, no display) it does nothing. Call before the first show.
void leaveOutOfTaskBars(QWidget *window);

// Lists a window left out of task bars again while it is minimised, and leaves it out again
// once it is back: a window manager that minimises it in spite of the missing minimise button
// (openbox does, and Windows with the minimise button) would otherwise leave no way back to it.
// Call on each change of the window's state; on X11 asks the window manager, as a window that is
// shown must (_NET_WM_STATE message); on Windows the task-bar list.
void followMinimised(QWidget *window);

// Whether what the program puts on the clipboard is still there once it has ended. On X11 the
// clipboard is the program's own until it ends, and only a clipboard manager (the owner of the
// CLIPBOARD_MANAGER selection) takes it over then. Elsewhere the system keeps it: true.
bool clipboardOutlivesProgram();

// Whether the program runs on X11, where clipboardOutlivesProgram() can be false.
bool onX11();

} // namespace chisloplet
