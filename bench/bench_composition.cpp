// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Cost of each composition operation and of the assembly as the composition grows from 10 to
// 100,000 pieces. Prints a Markdown table of nanoseconds per piece; a flat row is a linear total.
#include "assembly.h"
#include "catalogue.h"
#include "compositionstate.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace chisloplet;

namespace {

// The last size shows where the cost per piece settles once the composition outgrows the caches.
constexpr int Sizes[] = {10, 100, 1000, 10000, 100000, 1000000};

// One piece of a composition: what the user does for it, starting with the Add button.
using Piece = std::function<void(CompositionState &, int)>;

struct Operation
{
    const char *name;
    Piece piece;
};

const QString Target = catalogue::TargetChoices[0].toString();
const QString OwnText = QStringLiteral("Сегодня \"утром\"");
const QString DateText = QStringLiteral("20.11.2005");
const QString Entry = QStringLiteral("воскресенье");

void mixedPiece(CompositionState &state, int i)
{
    state.addNext();
    switch (i % 8) {
    case 0:
        state.pickWeekdayStyle(3, Entry);
        break;
    case 1:
        state.pickMonthStyle(i % 3, Entry);
        break;
    case 2:
        state.pickDayStyle(1, Entry);
        break;
    case 3:
        state.pickYearStyle(3, Entry);
        break;
    case 4:
        state.deliverYearStatement();
        break;
    case 5:
        state.insertOwnText(OwnText);
        break;
    case 6:
        state.insertDate(DateText);
        break;
    default:
        state.pickDayStyle(0, Entry);
        break;
    }
}

const std::vector<Operation> Operations = {
    {"chooseTarget", [](CompositionState &s, int) { s.chooseTarget(Target); }},
    {"addNext", [](CompositionState &s, int) { s.addNext(); }},
    {"pickWeekdayStyle", [](CompositionState &s, int i) { s.pickWeekdayStyle(i % 5, Entry); }},
    {"pickMonthStyle 0/1", [](CompositionState &s, int i) { s.pickMonthStyle(i % 2, Entry); }},
    {"pickMonthStyle 2 (12 lines)", [](CompositionState &s, int) { s.pickMonthStyle(2, Entry); }},
    {"pickYearStyle", [](CompositionState &s, int i) { s.pickYearStyle(i % 4, Entry); }},
    {"pickDayStyle", [](CompositionState &s, int i) { s.pickDayStyle(i % 2, Entry); }},
    {"insertOwnText", [](CompositionState &s, int) { s.insertOwnText(OwnText); }},
    {"insertDate", [](CompositionState &s, int) { s.insertDate(DateText); }},
    {"deliverYearStatement", [](CompositionState &s, int) { s.deliverYearStatement(); }},
    {"addNext + mixed piece", mixedPiece},
};

CompositionState targeted()
{
    CompositionState state;
    state.chooseTarget(Target);
    return state;
}

// Median over repetitions, so one slow run (a page fault storm, a preemption) does not count.
template <typename Run> double medianNanoseconds(Run run, int repetitions)
{
    std::vector<qint64> times;
    for (int r = 0; r < repetitions; ++r)
        times.push_back(run());
    std::sort(times.begin(), times.end());
    return double(times[times.size() / 2]);
}

int repetitionsFor(int size)
{
    return size <= 1000 ? 21 : size <= 100000 ? 7 : 3;
}

double perPiece(const Piece &piece, int size)
{
    const double total = medianNanoseconds(
        [&] {
            CompositionState state = targeted();
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < size; ++i)
                piece(state, i);
            return timer.nsecsElapsed();
        },
        repetitionsFor(size));
    return total / size;
}

double assemblyPerPiece(int size, qsizetype *length)
{
    CompositionState state = targeted();
    for (int i = 0; i < size; ++i)
        mixedPiece(state, i);
    const double total = medianNanoseconds(
        [&] {
            QElapsedTimer timer;
            timer.start();
            const QString text = assembleFunction(state);
            const qint64 elapsed = timer.nsecsElapsed();
            *length = text.size();
            return elapsed;
        },
        repetitionsFor(size));
    return total / size;
}

void printHeader()
{
    std::printf("| Operation (ns per piece) |");
    for (int size : Sizes)
        std::printf(" %d |", size);
    std::printf(" 1000000 / 100000 |\n|---|");
    for (std::size_t i = 0; i <= std::size(Sizes); ++i)
        std::printf("---:|");
    std::printf("\n");
}

void printRow(const char *name, const std::vector<double> &costs)
{
    std::printf("| %s |", name);
    for (double cost : costs)
        std::printf(" %.0f |", cost);
    std::printf(" %.2f |\n", costs.back() / costs[4]);
}

} // namespace

int main()
{
    printHeader();
    for (const Operation &operation : Operations) {
        std::vector<double> costs;
        for (int size : Sizes)
            costs.push_back(perPiece(operation.piece, size));
        printRow(operation.name, costs);
    }
    std::vector<double> costs;
    qsizetype length = 0;
    for (int size : Sizes)
        costs.push_back(assemblyPerPiece(size, &length));
    printRow("assembleFunction, mixed pieces", costs);
    std::printf("\nThe largest function text has %lld characters.\n",
                static_cast<long long>(length));
    return 0;
}
