// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// What the undo history costs as a composition grows. Each piece is taken the way the main
// window takes a step (the moment before and after, with the window's view, recorded): the Add
// button, then a piece, going round all kinds. Prints the history's heap per step at 100, 1,000
// and 10,000 pieces: flat when the history grows with the steps, not with their square. Its
// share of the program's memory is bench_windowmemory's.
#include "catalogue.h"
#include "compositionhistory.h"
#include "compositionstate.h"

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

using namespace chisloplet;

namespace {

constexpr int Sizes[] = {100, 1000, 10000};

const QString Entry = QStringLiteral("воскресенье");
const QString OwnText = QStringLiteral("Сегодня \"утром\"");
const QString DateText = QStringLiteral("20.11.2005");

// A composition and what the window shows around it, taken step by step.
class Composer
{
public:
    explicit Composer(CompositionHistory *history) : m_history(history)
    {
        m_now.view.listEntries = {-1, -1, -1, -1, -1};
        m_now.view.listTexts = {QString(), QString(), QString(), QString(), QString()};
        step(
            [](CompositionState &s) {
                return s.chooseTarget(catalogue::TargetChoices[0].toString());
            },
            0, 0);
    }

    void piece(int i)
    {
        step([](CompositionState &s) { return s.addNext(); }, -1, 0);
        switch (i % 6) {
        case 0:
            step([](CompositionState &s) { return s.pickWeekdayStyle(3, Entry); }, 1, 3);
            break;
        case 1:
            step([i](CompositionState &s) { return s.pickMonthStyle(i % 3, Entry); }, 2, i % 3);
            break;
        case 2:
            step([](CompositionState &s) { return s.pickDayStyle(1, Entry); }, 4, 1);
            break;
        case 3:
            step([](CompositionState &s) { return s.pickYearStyle(3, Entry); }, 3, 3);
            m_now.state.deliverYearStatement(); // the year count's tick, between two steps
            break;
        case 4:
            step([](CompositionState &s) { return s.insertOwnText(OwnText); }, -1, 0);
            break;
        default:
            step([](CompositionState &s) { return s.insertDate(DateText); }, -1, 0);
            break;
        }
    }

private:
    // As the window's takeStep: the moment before, the operation, the moment after.
    template <typename Operation> void step(Operation operation, int list, int entry)
    {
        const CompositionMoment before = m_now;
        const Requests requests = operation(m_now.state);
        m_now.view.shown |= requests & (Request::ShowPanel | Request::ShowAddButton |
                                        Request::ShowGenerateButton | Request::ShowHint);
        if (requests & Request::HidePanel)
            m_now.view.shown &= ~Requests(Request::ShowPanel);
        if (list >= 0) {
            m_now.view.listEntries[list] = entry;
            m_now.view.listTexts[list] = Entry;
        }
        m_now.view.focus = list >= 0 ? list + 1 : 0;
        if (m_history)
            m_history->record(before, m_now);
    }

    CompositionHistory *m_history;
    CompositionMoment m_now;
};

std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// What composing leaves in use on the heap; each in a fresh process, so that none inherits
// another's heap.
double heapAfterComposing(int pieces, bool withHistory)
{
    int channel[2];
    if (pipe(channel) != 0)
        return 0;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const std::size_t start = heapInUse();
        CompositionHistory history;
        Composer composer(withHistory ? &history : nullptr);
        for (int i = 0; i < pieces; ++i)
            composer.piece(i);
        const double heap = double(heapInUse() - start);
        [[maybe_unused]] const ssize_t written = write(channel[1], &heap, sizeof heap);
        _exit(0);
    }
    close(channel[1]);
    double heap = 0;
    [[maybe_unused]] const ssize_t got = read(channel[0], &heap, sizeof heap);
    close(channel[0]);
    waitpid(child, nullptr, 0);
    return heap;
}

} // namespace

int main()
{
    std::printf("| Pieces | Steps kept | History heap (bytes) | Bytes per step |\n"
                "|---:|---:|---:|---:|\n");
    for (int pieces : Sizes) {
        const double without = heapAfterComposing(pieces, false);
        const double with = heapAfterComposing(pieces, true);
        const int steps = 2 * pieces + 1; // the target, then Add and a piece each
        std::printf("| %d | %d | %.0f | %.0f |\n", pieces, steps, with - without,
                    (with - without) / steps);
        std::fflush(stdout);
    }
    return 0;
}
