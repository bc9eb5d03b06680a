// Times one Design Manager pass over a long log: the window-free rules over
// the log's text, as the shell runs them every second until the log is
// deleted. Prints the best time of several runs beside the limit.
//   design_log_pass_bench [lines] [limit ms]

#include "designmgr/design_log_pass.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The bench's paths have dots in their file names only.
std::string ExtensionOf(std::string_view path) {
    const auto dot = path.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot));
}

// A log the pass acts on without deleting it, so that the shell reads it
// again every second: designs named, checks passed and failed, no warning.
std::string LongLog(int lines) {
    static const int kEvents[] = {1, 3, 4, 7, 9, 13, 14, 16, 20, 2, 3, 11, 21, 10};
    std::string log;
    log.reserve(static_cast<std::size_t>(lines) * 72);
    for (int i = 0; i < lines; ++i) {
        const int event = kEvents[i % std::size(kEvents)];
        const char* extension = event == 3 && i % 5 == 0 ? ".bae" : event <= 2 ? ".tssch" : ".ddf";
        log += "Plexor 5.5, 2026-12-22 12:00:" + std::to_string(i % 60) + ", " +
               std::to_string(event) + ", engineer, C:\\Designs\\Project " +
               std::to_string(i % 97) + "\\amplifier" + extension + "\r\n";
    }
    return log;
}

} // namespace

int main(int argc, char** argv) {
    const int lines = argc > 1 ? std::atoi(argv[1]) : 100000;
    const double limitMs = argc > 2 ? std::atof(argv[2]) : 20.0;
    const std::string log = LongLog(lines);

    constexpr int kRuns = 15;
    double bestMs = 0;
    bool kept = false;
    for (int run = 0; run < kRuns; ++run) {
        DesignLogMemory memory;
        const auto start = std::chrono::steady_clock::now();
        const DesignLogPass pass = RunDesignLogPass(log, memory, ExtensionOf);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        kept = pass.schematicDesign && pass.boardDesign && !pass.deleteLog;
        bestMs = run == 0 ? took.count() : std::min(bestMs, took.count());
    }
    std::printf("%8s %10s %10s %10s %7s\n", "lines", "bytes", "pass ms", "limit ms", "ratio");
    std::printf("%8d %10zu %10.2f %10.2f %7.2f%s\n", lines, log.size(), bestMs, limitMs,
                bestMs / limitMs, kept ? "" : " (the log did not work as meant)");
    return bestMs <= limitMs ? 0 : 1;
}
