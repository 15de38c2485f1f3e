// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Generate, from the click on the button to the result window shown and painted, against the
// toolkit's floor for the same text: a bare plain-text window of the same size and font, shown
// and painted. Both are measured side by side in one run, for the worked example and for a
// composition of 10,000 pieces; every piece is composed through the window's own widgets.
#include "actiontable.h"
#include "assembly.h"
#include "benchrequire.h"
#include "goal.h"
#include "median.h"
#include "windowdriver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace chisloplet;
using namespace chisloplet::driver;
using chisloplet::bench::composeManyPieces;
using chisloplet::bench::median;
using chisloplet::bench::msBareTextWindowShows;
using chisloplet::bench::printGoal;
using chisloplet::bench::require;

namespace {

struct Sample
{
    double generateMs;
    double bareMs;
    qsizetype characters;
};

Sample measureOnce(const std::function<void(WindowDriver &)> &compose)
{
    WindowDriver driver;
    compose(driver);
    // The clicks and keys of the composing do not run the event loop, which a user's window
    // runs between pieces, so the updates they asked for are still pending (about 14 a piece):
    // they are handled, and the window painted, before the user reaches for Generate.
    QTest::qWait(50);

    Sample sample{};
    {
        PaintWatch watch(control::ResultForm.name);
        QElapsedTimer timer;
        timer.start();
        require(driver.generate());
        sample.generateMs = double(waitForPaint(watch, timer)) / 1e6;
    }
    // The same text again (the composition is as Generate left it), in the code box's font.
    const QString text = assembleFunction(driver.window().composition());
    sample.characters = text.size();
    sample.bareMs = msBareTextWindowShows(text, driver.codeBox()->font());
    driver.window().resultWindow()->close();
    return sample;
}

// Prints the row; returns the ratio of the medians.
double report(const char *name, const std::function<void(WindowDriver &)> &compose, int repetitions)
{
    std::vector<double> generate;
    std::vector<double> bare;
    qsizetype characters = 0;
    for (int i = 0; i < repetitions; ++i) {
        const Sample sample = measureOnce(compose);
        generate.push_back(sample.generateMs);
        bare.push_back(sample.bareMs);
        characters = sample.characters;
    }
    std::printf("| %s | %lld | %d | %.2f | %.2f | %.2f |\n", name,
                static_cast<long long>(characters), repetitions, median(generate), median(bare),
                median(generate) / median(bare));
    std::fflush(stdout);
    return median(generate) / median(bare);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    std::printf("| Composition | Characters | Runs | Generate: click to painted (ms, median) | "
                "Bare text window, same text (ms, median) | Ratio |\n"
                "|---|---:|---:|---:|---:|---:|\n");
    report(
        "worked example", [](WindowDriver &driver) { require(driver.composeWorkedExample()); }, 15);
    const double manyPieces = report(
        "10,000 pieces", [](WindowDriver &driver) { composeManyPieces(driver, 10000); }, 11);
    printGoal("Generate at 10,000 pieces / bare text window, same text (offscreen)", manyPieces,
              1.1);
    return 0;
}
