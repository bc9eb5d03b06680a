#pragma once
// What the Design Manager benchmarks share: a long log and the timing.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>

// A log the pass acts on without deleting it, so that the shell reads it
// again every second: designs named, checks passed and failed, no warning.
inline std::string LongDesignLog(int lines) {
    static const int kEvents[] = {1, 3, 4, 7, 9, 13, 14, 16, 20, 2, 3, 11, 21, 10};
    std::string log;
    log.reserve(static_cast<std::size_t>(lines) * 84);
    for (int i = 0; i < lines; ++i) {
        const int event = kEvents[i % std::size(kEvents)];
        const char* extension = event == 3 && i % 5 == 0 ? ".bae" : event <= 2 ? ".tssch" : ".ddf";
        log += "Plexor 5.5, 2026-12-22 12:00:" + std::to_string(i % 60) + ", " +
               std::to_string(event) + ", engineer, C:\\Designs\\Project " +
               std::to_string(i % 97) + "\\amplifier" + extension + "\r\n";
    }
    return log;
}

// The best of several runs of `run`, in milliseconds.
template <class Run> double BestOfMs(Run run, int runs = 15) {
    double best = 0;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        best = i == 0 ? took.count() : std::min(best, took.count());
    }
    return best;
}

// One line of figures under a heading; the exit status says whether the
// limit was kept.
inline int ReportAgainstLimit(int lines, std::size_t bytes, double ms, double limitMs, bool sound) {
    std::printf("%8s %10s %10s %10s %7s\n", "lines", "bytes", "pass ms", "limit ms", "ratio");
    std::printf("%8d %10zu %10.2f %10.2f %7.2f%s\n", lines, bytes, ms, limitMs, ms / limitMs,
                sound ? "" : " (the log did not work as meant)");
    return sound && ms <= limitMs ? 0 : 1;
}
