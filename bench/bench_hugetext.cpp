// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Huge texts: each user action, from its event to the window painted, with the preview box or
// the own-text box holding a pasted text of a given size, against the toolkit's floor for what
// the action does with that text, measured in the same run: a bare line edit of the box's size
// and font that takes the text by Ctrl+V or setText, or is shown with it, and a bare text window
// that shows the function text.
// Everything runs through the windows' own widgets; sizes and runs in bench/README.md.
#include "actiontable.h"
#include "assembly.h"
#include "benchrequire.h"
#include "goal.h"
#include "windowdriver.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace chisloplet;
using namespace chisloplet::driver;
using namespace chisloplet::bench;

namespace {

// The column whose ratios have a goal.
const std::string OwnTextGoalColumn = "64000 characters";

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
    // The user goes into the box, selects what it holds and pastes over it. The time starts
    // once the box has the keyboard, as the floor's box has, and the window has painted what
    // the pick before showed (on X11 that paint came inside the paste's time).
    auto *edit = driver.find<QLineEdit>(box);
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::qWait(50);
    return msUntilPainted(PaintWatch(&driver.window(), "qtooltip_label"),
                          [&] { require(driver.paste(box, text)); });
}

// What the last Generate showed, for its floor.
struct Generated
{
    QString functionText;
    QFont codeFont;
};

// The pieces after the paste: a pick, Add, each insert button, Generate.
Generated timeThePieces(WindowDriver &driver, Timings &timings)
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
    Generated generated{assembleFunction(driver.window().composition()), driver.codeBox()->font()};
    driver.window().resultWindow()->close();
    return generated;
}

// The toolkit's floors, each a bare widget doing what the window's action comes down to.
constexpr const char *BarePaste = "floor: bare line edit, Ctrl+V of the text";
constexpr const char *BareTakes = "floor: bare line edit takes the text (setText)";
constexpr const char *BareShown = "floor: bare line edit with the text is shown";
constexpr const char *BareWindow = "floor: bare text window shows the function text";

// Each action that handles the huge text, with the floor it is measured against; the others
// (a pick or an Add that leaves the box with the text hidden) have none.
constexpr std::pair<const char *, const char *> PreviewFloors[] = {
    {"paste into the preview box", BarePaste},
    {"pick (key in Combo3)", BareTakes},
    {"Insert own text", BareTakes},
    {"Insert date", BareTakes},
    {"pick (key in Combo5)", BareTakes},
    {"Generate", BareWindow}};
constexpr std::pair<const char *, const char *> OwnTextFloors[] = {
    {"paste into the own-text box", BarePaste},
    {"Add", BareShown},
    {"Insert own text", BareTakes},
    {"Insert date", BareTakes},
    {"pick (key in Combo5)", BareTakes},
    {"Generate", BareWindow}};

// A bare line edit of the box's size and font, shown and painted.
struct BareBox
{
    BareBox(const QLineEdit *like, const QString &text)
    {
        box.setMaxLength(std::numeric_limits<int>::max());
        box.setFont(like->font());
        box.resize(like->size());
        box.setText(text);
        box.show();
        require(QTest::qWaitForWindowExposed(&box) && activate(&box));
    }
    QLineEdit box;
};

void timeTheFloors(WindowDriver &driver, const QString &text, const QString &startText,
                   const Generated &generated, Timings &timings)
{
    const auto *ownText = driver.find<QLineEdit>(control::OwnTextBox);
    const auto *preview = driver.find<QLineEdit>(control::PreviewBox);
    {
        // As the user pastes into the own-text box: what it held is selected first.
        BareBox bare(ownText, startText);
        bare.box.selectAll();
        timings.emplace_back(BarePaste, msUntilPainted(PaintWatch(&bare.box), [&] {
                                 QGuiApplication::clipboard()->setText(text);
                                 QTest::keyClick(&bare.box, Qt::Key_V, Qt::ControlModifier);
                             }));
        require(bare.box.text().size() == text.size());
    }
    {
        BareBox bare(preview, QString());
        timings.emplace_back(
            BareTakes, msUntilPainted(PaintWatch(&bare.box), [&] { bare.box.setText(text); }));
    }
    {
        BareBox bare(ownText, text);
        bare.box.hide();
        timings.emplace_back(BareShown,
                             msUntilPainted(PaintWatch(&bare.box), [&] { bare.box.show(); }));
    }
    timings.emplace_back(BareWindow,
                         msBareTextWindowShows(generated.functionText, generated.codeFont));
}

// The text pasted into one box, then the pieces; then, in the same run, the floors.
Timings boxHolds(Control box, const char *action, const QString &text)
{
    WindowDriver driver;
    require(driver.pickNeighbour(control::TargetList));
    Timings timings;
    const QString startText = driver.find<QLineEdit>(box)->text();
    timings.emplace_back(action, msUntilPasted(driver, box, text));
    const Generated generated = timeThePieces(driver, timings);
    timeTheFloors(driver, text, startText, generated, timings);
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

// Each action over its floor, a column of the table each; goals for the own text of 64,000.
template <std::size_t N>
void reportRatios(const char *title, const std::vector<Column> &columns, const Medians &medians,
                  const std::pair<const char *, const char *> (&floors)[N], bool goals)
{
    std::printf("\n#### %s: ratio to the floor\n\n| Action |", title);
    for (const Column &column : columns)
        std::printf(" %s |", column.heading.c_str());
    std::printf("\n|---|");
    for (std::size_t i = 0; i < columns.size(); ++i)
        std::printf("---:|");
    std::printf("\n");
    for (const auto &[action, floor] : floors) {
        std::printf("| %s / %s |", action, floor + std::strlen("floor: "));
        for (const auto &row : medians)
            std::printf(" %.2f |", row.at(action) / row.at(floor));
        std::printf("\n");
    }
    if (!goals)
        return;
    const QByteArray platform = QGuiApplication::platformName().toUtf8();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].heading != OwnTextGoalColumn)
            continue;
        for (const auto &[action, floor] : floors) {
            const std::string measure = std::string("own text of 64,000 characters, ") + action +
                                        " (" + platform.constData() + ")";
            printGoal(measure.c_str(), medians[c].at(action) / medians[c].at(floor), 1.2);
        }
    }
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

    const Medians preview = report("Preview box holds the text", columns, previewHolds);
    reportRatios("Preview box holds the text", columns, preview, PreviewFloors, false);
    const Medians ownText = report("Own-text box holds the text", columns, ownTextHolds);
    reportRatios("Own-text box holds the text", columns, ownText, OwnTextFloors, true);
    return 0;
}
