// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include "windowdriver.h"

#include <QFont>
#include <QString>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace chisloplet::bench {

// Milliseconds per action, in the order first measured.
using Timings = std::vector<std::pair<std::string, double>>;

// A long composition through the window's own widgets: the target, then the pieces going round
// the four style lists and the two insert buttons, with Add between them. The preview box is
// emptied every 500 pieces, as a user would now and then: it only grows otherwise, and a line
// edit lays out its whole text on every change. The preview does not feed the function text.
void composeManyPieces(driver::WindowDriver &driver, int pieces);

// From the action to the first complete paint that the watch sees.
double msUntilPainted(driver::PaintWatch &&watch, const std::function<void()> &action);

// The toolkit's floor for showing a function text: a bare plain-text window of the code box's
// size and font, without wrapping, created, filled, shown and painted.
double msBareTextWindowShows(const QString &text, const QFont &font);

// One column of a table: the text every run of it takes, made when the column comes.
struct Column
{
    std::string heading; // what the text is, before the runs: "64000 characters"
    int runs;
    std::function<QString()> text;
};

// The median of each action, one map per column.
using Medians = std::vector<std::map<std::string, double>>;

// Measures each column's text as many times as the column has runs and prints the medians as
// a Markdown table under the title, an action a row; returns them.
Medians report(const char *title, const std::vector<Column> &columns,
               const std::function<Timings(const QString &)> &measure);

} // namespace chisloplet::bench
