// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Huge texts: each user action, from its event to the window painted, with the preview box or
// the own-text box holding a pasted text of a given size, against the toolkit's floor for the
// same text: a bare line edit of the preview box's size and font that takes the text and paints.
// Everything runs through the windows' own widgets; sizes and runs in bench/README.md.
#include "actiontable.h"
#include "benchrequire.h"
#include "windowdriver.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace chisloplet;
using namespace chisloplet::driver;
using namespace chisloplet::bench;

namespace {

// Words as the preview holds them: Cyrillic letters, spaces and digits.
QString hugeText(qsizetype characters)
{
    const QString words = QStringLiteral(" воскресенье двадцатое ноября 2005 года");
    QString text;
    text.reserve(characters + words.size());
    while (text.size() < characters)
        text += words;
    text.truncate(characters);
    return text;
}

// Ends when the window shows the pasted text or, for a text the box refuses, its message.
double msUntilPasted(WindowDriver &driver, Control box, const QString &text)
{
    // The user selects what the box holds and pastes over it.
    driver.find<QLineEdit>(box)->selectAll();
    return msUntilPainted(PaintWatch(&driver.window(), "qtooltip_label"),
                          [&] { require(driver.paste(box, text)); });
}

// The pieces after the paste: a pick, Add, each insert button, Generate.
void timeThePieces(WindowDriver &driver, Timings &timings)
{
    const QWidget *main = &driver.window();
    auto time = [&](const char *action, const std::function<void()> &step) {
        timings.emplace_back(action, msUntilPainted(PaintWatch(main), step));
    };
    time("pick (key in Combo3)", [&] { require(driver.pickNeighbour(control::WeekdayList)); });
    time("Add", [&] { require(driver.click(control::AddButton)); });
    time("Insert own text", [&] { require(driver.click(control::OwnTextButton)); });
    require(driver.click(control::AddButton));
    time("Insert date", [&] { require(driver.click(control::DateButton)); });
    require(driver.click(control::AddButton));
    time("pick (key in Combo5)", [&] { require(driver.pickNeighbour(control::YearList)); });
    timings.emplace_back("Generate", msUntilPainted(PaintWatch(control::ResultForm.name), [&] {
                             require(driver.generate() != nullptr);
                         }));
    driver.window().resultWindow()->close();
}

// The text pasted into one box, then the pieces.
Timings boxHolds(Control box, const char *action, const QString &text)
{
    WindowDriver driver;
    require(driver.pickNeighbour(control::TargetList));
    Timings timings;
    timings.emplace_back(action, msUntilPasted(driver, box, text));
    timeThePieces(driver, timings);
    return timings;
}

Timings previewHolds(const QString &text)
{
    return boxHolds(control::PreviewBox, "paste into the preview box", text);
}

Timings ownTextHolds(const QString &text)
{
    return boxHolds(control::OwnTextBox, "paste into the own-text box", text);
}

// The toolkit's floor: a bare line edit like the preview box takes the text and paints.
Timings bareLineEdit(const QString &text, const QFont &font)
{
    QLineEdit box;
    box.setMaxLength(std::numeric_limits<int>::max());
    box.setFont(font);
    box.resize(717, 25);
    box.show();
    require(QTest::qWaitForWindowExposed(&box));
    return {{"bare line edit takes the text",
             msUntilPainted(PaintWatch(&box), [&] { box.setText(text); })}};
}

// The text every run of the column takes: N characters.
Column column(qsizetype characters, int runs)
{
    return {std::to_string(characters) + " characters", runs, [=] { return hugeText(characters); }};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    std::vector<Column> columns;
    for (int i = 1; i + 1 < argc; i += 2)
        columns.push_back(column(std::atoll(argv[i]), std::atoi(argv[i + 1])));
    if (columns.empty())
        columns = {column(10'000, 5), column(64'000, 5), column(1'048'576, 3),
                   column(10'485'760, 3)};

    QFont previewFont;
    {
        WindowDriver driver;
        previewFont = driver.find<QLineEdit>(control::PreviewBox)->font();
    }
    report("Preview box holds the text", columns, previewHolds);
    report("Own-text box holds the text", columns, ownTextHolds);
    report("Floor", columns, [&](const QString &text) { return bareLineEdit(text, previewFont); });
    return 0;
}
