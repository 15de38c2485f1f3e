#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
"""What a screen reader reads from the running program through AT-SPI (run by atspi-check.sh):
the main window is a frame, the boxes and lists have names, the insert buttons differ, the links
are links with a press action, the hidden lists' entries are not showing, no name spells out an
arrow, and the help overlay hides from it what the overlay covers."""
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The action calls used here are the ones Debian 12's AT-SPI still offers; newer names warn.
warnings.filterwarnings("ignore", category=DeprecationWarning)


def application(name):
    for _ in range(100):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app and app.get_name() == name and app.get_child_count() > 0:
                return app
        time.sleep(0.1)
    sys.exit(f"{name} did not appear on the accessibility bus")


def nodes(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child:
            yield from nodes(child)


def actions(node):
    action = node.get_action_iface()
    return [action.get_action_name(i) for i in range(action.get_n_actions())] if action else []


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def by_name(root, role, name):
    for node in nodes(root):
        if node.get_role_name() == role and node.get_name() == name:
            return node
    return None


failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)


window = application("chisloplet").get_child_at_index(0)
expect(window.get_role_name() == "frame", f"the main window is a {window.get_role_name()}")
names = [(n.get_role_name(), n.get_name()) for n in nodes(window)]
for role, name in names:
    expect("\r" not in name and "\n" not in name, f"line breaks in the name of a {role}")
    expect("--->" not in name, f"the {role} {name!r} reads out its arrow")
for role, name in [("text", "Окно визуального просмотра результата"), ("text", "Свой текст"),
                   ("text", "Дата"), ("push button", "Вставить свой текст"),
                   ("push button", "Вставить дату")]:
    expect((role, name) in names, f"no {role} named {name!r}")
# At start the piece-chooser panel is hidden, and with it the style lists and their entries.
for combo in (n for n in nodes(window) if n.get_role_name() == "combo box" and not showing(n)):
    for entry in (n for n in nodes(combo) if n.get_role_name() == "list item"):
        expect(not showing(entry), f"the entry {entry.get_name()!r} of a hidden list is showing")
for link in ["https://chisloplet.example.org/", "chisloplet@example.org"]:
    node = by_name(window, "link", link)
    expect(node and "Press" in actions(node), f"no link {link} that can be pressed")

preview = by_name(window, "text", "Окно визуального просмотра результата")
help_button = by_name(window, "push button", "Справка")
if preview and help_button:
    expect(showing(preview), "the preview is not showing at start")
    help_button.get_action_iface().do_action(actions(help_button).index("Press"))
    time.sleep(0.5)
    expect(not showing(preview), "the preview under the help overlay is reported as showing")
    expect(showing(help_button), "the Help button above the overlay is not showing")

if failures:
    sys.exit("\n".join(failures))
print(f"{len(names)} accessible objects read through AT-SPI")
