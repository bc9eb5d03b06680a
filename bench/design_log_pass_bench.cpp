// Times one Design Manager pass over a long log: the window-free rules over
// the log's text, as the shell runs them every second until the log is
// deleted. Prints the best time of several runs beside the limit.
//   design_log_pass_bench [lines] [limit ms]

#include "long_design_log.h"

#include <cstdlib>
#include <string_view>

#include "common/path_helpers.h"
#include "designmgr/design_log_pass.h"

namespace {

std::string ExtensionOfPath(std::string_view path) {
    return SplitPath(std::string(path)).extension;
}

} // namespace

int main(int argc, char** argv) {
    const int lines = argc > 1 ? std::atoi(argv[1]) : 100000;
    const double limitMs = argc > 2 ? std::atof(argv[2]) : 20.0;
    const std::string log = LongDesignLog(lines);
    bool kept = false;
    const double ms = BestOfMs([&] {
        DesignLogMemory memory;
        const DesignLogPass pass = RunDesignLogPass(log, memory, ExtensionOfPath);
        kept = pass.schematicDesign && pass.boardDesign && !pass.deleteLog;
    });
    return ReportAgainstLimit(lines, log.size(), ms, limitMs, kept);
}
