// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdio>

namespace chisloplet::bench {

// One line per ratio that has a goal; bench/run.sh gathers them into its table of goals.
inline void printGoal(const char *measure, double ratio, double goal)
{
    std::printf("goal: %s | %.3f | %.2f\n", measure, ratio, goal);
    std::fflush(stdout);
}

} // namespace chisloplet::bench
