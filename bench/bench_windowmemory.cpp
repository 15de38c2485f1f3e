// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// The undo history's share of the program's memory: the main window composed to 10,000 pieces
// through its own widgets, with the history and without it, each in a fresh process, in turn;
// the resident memory at the end and at the peak. Without the history means this: the linker
// routes the window's calls that record a step through a stand-in below (--wrap, in this
// benchmark only), which passes them on or drops them. Everything else is the program's code.
#include "actiontable.h"
#include "benchrequire.h"
#include "compositionhistory.h"
#include "goal.h"
#include "median.h"
#include "windowdriver.h"

#include <QApplication>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace chisloplet;
using chisloplet::bench::median;
using chisloplet::bench::printGoal;
using chisloplet::bench::require;

namespace {

constexpr int Pieces = 10000;
constexpr int Rounds = 5;

bool keepHistory = true;
long recordedSteps = 0; // calls that reached the seam, kept or not

} // namespace

// CompositionHistory::record as the linker names it: the stand-in that the window's calls reach
// (__wrap_), and the real one (__real_).
extern "C" void __real__ZN10chisloplet18CompositionHistory6recordERKNS_17CompositionMomentES3_(
    CompositionHistory *, const CompositionMoment &, const CompositionMoment &);
extern "C" void __wrap__ZN10chisloplet18CompositionHistory6recordERKNS_17CompositionMomentES3_(
    CompositionHistory *history, const CompositionMoment &before, const CompositionMoment &after)
{
    ++recordedSteps;
    if (keepHistory)
        __real__ZN10chisloplet18CompositionHistory6recordERKNS_17CompositionMomentES3_(
            history, before, after);
}

namespace {

long statusKilobytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size()));
    return -1;
}

struct Figures
{
    double residentMiB = 0; // at the end
    double peakMiB = 0;
};

Figures composeInChild(int argc, char *argv[], bool withHistory)
{
    int channel[2];
    if (pipe(channel) != 0)
        std::exit(1);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        keepHistory = withHistory;
        QApplication app(argc, argv);
        driver::WindowDriver driver;
        bench::composeManyPieces(driver, Pieces);
        // The updates the composing asked for, handled as a user's window would between pieces.
        QTest::qWait(50);
        // The target, then each piece and the Add before it: all came through the seam.
        require(recordedSteps == 2 * Pieces && driver.window().isVisible());
        const Figures figures{statusKilobytes("VmRSS:") / 1024.0,
                              statusKilobytes("VmHWM:") / 1024.0};
        [[maybe_unused]] const ssize_t written = write(channel[1], &figures, sizeof figures);
        _exit(0);
    }
    close(channel[1]);
    Figures figures;
    const ssize_t got = read(channel[0], &figures, sizeof figures);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    require(got == sizeof figures && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    std::vector<double> rssWith, rssWithout, peakWith, peakWithout;
    for (int round = 0; round < Rounds; ++round) {
        // In turn, the one with the history first every other round.
        for (const bool withHistory : {round % 2 == 0, round % 2 != 0}) {
            const Figures figures = composeInChild(argc, argv, withHistory);
            (withHistory ? rssWith : rssWithout).push_back(figures.residentMiB);
            (withHistory ? peakWith : peakWithout).push_back(figures.peakMiB);
        }
    }
    std::printf("| Main window, %d pieces | Without history (MiB) | With history (MiB) | Ratio |\n"
                "|---|---:|---:|---:|\n",
                Pieces);
    std::printf("| resident memory at the end | %.1f | %.1f | %.3f |\n", median(rssWithout),
                median(rssWith), median(rssWith) / median(rssWithout));
    std::printf("| peak resident memory | %.1f | %.1f | %.3f |\n", median(peakWithout),
                median(peakWith), median(peakWith) / median(peakWithout));
    std::printf("\n%d interleaved rounds.\n", Rounds);
    printGoal("resident memory with / without the history, main window at 10,000 pieces",
              median(rssWith) / median(rssWithout), 1.1);
    return 0;
}
