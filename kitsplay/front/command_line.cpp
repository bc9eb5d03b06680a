/*
 * Turns the arguments into a RunPlan in one pass. Those starting with a slash go to ReadOption,
 * which sets flags, sizes and page constants; the first other one becomes the library and later
 * ones are ignored. The run's mode comes from the first argument alone, so it can differ from the
 * page setup, which the last mode option decides.
 */
#include "front/command_line.h"

#include <cstring>
#include <string>

#include "model/paths.h"
#include "support/dosfile.h"
#include "support/message.h"
#include "support/number_parse.h"
#include "support/text_case.h"

namespace {

void ReadOption(const std::string& arg, RunPlan& plan) {
    RunOptions& options = plan.options;
    // Only the second character counts: "/BOARD" acts as "/B" here, while ModeGivenFirst accepts
    // just the two characters.
    switch (arg[1]) {
    case 'B':
        options.mode_board = true;
        plan.page_setup = kBoardPageSetup;
        break;
    case 'C':
        options.mode_schematic = true;
        plan.page_setup = kSchematicPageSetup;
        break;
    case 'P':
        options.place = true;
        break;
    case 'X':
        options.x_size = SizeArgument(arg.c_str());
        break;
    case 'Y':
        options.y_size = SizeArgument(arg.c_str());
        break;
    default:
        PrintMessage("\r\nIllegal option given %c", arg[1]);
        break;
    }
}

RunMode ModeGivenFirst(const char* arg) {
    if (SameIgnoringCase(arg, "/C")) return RunMode::kSchematic;
    if (SameIgnoringCase(arg, "/B")) return RunMode::kBoard;
    return RunMode::kNone;
}

} // namespace

int32_t SizeArgument(const char* arg) {
    // With fewer than four characters nothing follows "/X:", and arg + 3 could point past the NUL.
    if (std::strlen(arg) < 4) return 0;
    // Only blanks lead the number here; a tab is no digit, so the value is 0.
    const char* number = arg + 3;
    while (*number == ' ')
        ++number;
    return *number == '\t' ? 0 : ParseNumber32(number);
}

Request AskedFor(int count, const char* const* args) {
    for (int i = 0; i < count; ++i) {
        const std::string arg = args[i];
        if (arg == "--help" || arg == "-h") return Request::kHelp;
        if (arg == "--version") return Request::kVersion;
    }
    return Request::kRun;
}

RunPlan ReadArguments(int count, const char* const* args) {
    RunPlan plan;
    if (count > 0) plan.mode = ModeGivenFirst(args[0]);
    RunOptions& options = plan.options;
    bool library_seen = false;
    for (int i = 0; i < count; ++i) {
        std::string arg = UpperCased(args[i]);
        // The root folder test needs the argument as typed, not upper-cased. An empty argument is
        // no option and takes the library's place.
        if (arg[0] == '/' && !StartsAtRootFolder(args[i])) {
            ReadOption(arg, plan);
        } else if (!library_seen) {
            library_seen = true;
            options.library_arg_too_long = arg.size() > static_cast<size_t>(kPathMax);
            // An argument that is too long leaves both buffers untouched and only sets the flag.
            if (!options.library_arg_too_long) {
                std::memcpy(options.library_arg, arg.c_str(), arg.size() + 1);
                const std::string name = PathSpelling(args[i]);
                std::memcpy(options.library_name, name.c_str(), name.size() + 1);
            }
        }
    }
    return plan;
}
