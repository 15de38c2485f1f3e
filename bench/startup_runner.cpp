// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Runs two programs built with the first-paint probe, interleaved, and compares the time from
// process start to the first painted window and the peak resident memory up to that moment.
// Usage: startup_runner ROUNDS NAME=PROGRAM NAME=PROGRAM [NAME=PROGRAM...]
// The first program is the reference; each other's ratio is its median over the reference's.
#include "median.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

using chisloplet::bench::median;

namespace {

struct Program
{
    std::string name;
    std::string path;
    std::vector<double> milliseconds;
    std::vector<double> peakMegabytes;
};

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// One start: returns false when the program did not report a first paint.
bool runOnce(Program &program, bool keep)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    char *argv[] = {program.path.data(), nullptr};

    const long long start = monotonicNanoseconds();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return false;
    }

    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, std::size_t(n));
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);

    long long painted = 0;
    if (std::sscanf(output.c_str(), "first-paint %lld", &painted) != 1)
        return false;
    if (keep) {
        program.milliseconds.push_back(double(painted - start) / 1e6);
        program.peakMegabytes.push_back(double(usage.ru_maxrss) / 1024.0);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ROUNDS NAME=PROGRAM NAME=PROGRAM...\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::size_t equals = argument.find('=');
        programs.push_back({argument.substr(0, equals), argument.substr(equals + 1), {}, {}});
    }

    // One unmeasured start each fills the page cache; then the order rotates every round.
    for (Program &program : programs) {
        if (!runOnce(program, false)) {
            std::fprintf(stderr, "%s reported no first paint\n", program.path.c_str());
            return 1;
        }
    }
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            Program &program = programs[(std::size_t(round) + k) % programs.size()];
            if (!runOnce(program, true)) {
                std::fprintf(stderr, "%s reported no first paint\n", program.path.c_str());
                return 1;
            }
        }
    }

    std::printf(
        "| Program | Start to first paint, median (ms) | min | max | Peak RSS, median (MB) |\n");
    std::printf("|---|---:|---:|---:|---:|\n");
    for (const Program &program : programs) {
        const auto [low, high] =
            std::minmax_element(program.milliseconds.begin(), program.milliseconds.end());
        std::printf("| %s | %.1f | %.1f | %.1f | %.1f |\n", program.name.c_str(),
                    median(program.milliseconds), *low, *high, median(program.peakMegabytes));
    }
    std::printf("\n%d interleaved rounds.\n", rounds);
    for (std::size_t i = 1; i < programs.size(); ++i)
        std::printf("Ratio %s / %s: start-up %.3f, peak RSS %.3f\n", programs[i].name.c_str(),
                    programs[0].name.c_str(),
                    median(programs[i].milliseconds) / median(programs[0].milliseconds),
                    median(programs[i].peakMegabytes) / median(programs[0].peakMegabytes));
    return 0;
}
