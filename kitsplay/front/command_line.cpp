#include "front/command_line.h"

#include <cstring>
#include <string>

#include "front/page_setup.h"
#include "front/run_options.h"
#include "support/dosfile.h"
#include "support/message.h"
#include "support/number_parse.h"
#include "support/text_case.h"

namespace {

void ReadOption(const std::string& arg) {
    // A lone "/" reads the string's terminating NUL here and lands in the default case.
    switch (arg[1]) {
    case 'B':
        RunOptions.mode_board = true;
        PageSetup = kBoardPageSetup;
        break;
    case 'C':
        RunOptions.mode_schematic = true;
        PageSetup = kSchematicPageSetup;
        break;
    case 'P':
        RunOptions.place = true;
        break;
    case 'X':
        RunOptions.x_size = SizeArgument(arg.c_str());
        break;
    case 'Y':
        RunOptions.y_size = SizeArgument(arg.c_str());
        break;
    default:
        PrintMessage("\r\nIllegal option given %c", arg[1]);
        break;
    }
}

} // namespace

int32_t SizeArgument(const char* arg) {
    // The number starts after three characters, so "/X:" alone gives 0.
    if (std::strlen(arg) < 4) return 0;
    // Only blanks lead the number here; a tab is no digit, so the value is 0.
    const char* number = arg + 3;
    while (*number == ' ')
        ++number;
    return *number == '\t' ? 0 : ParseNumber32(number);
}

void ReadArguments(int count, const char* const* args) {
    RunOptions = RunOptionsData{};
    bool library_seen = false;
    for (int i = 0; i < count; ++i) {
        std::string arg = UpperCased(args[i]);
        if (arg[0] == '/' && !StartsAtRootFolder(args[i])) {
            ReadOption(arg);
        } else if (!library_seen) {
            library_seen = true;
            // 80 characters still fit, since library_arg has one more byte for the NUL.
            RunOptions.library_arg_too_long = arg.size() > static_cast<size_t>(kPathMax);
            if (!RunOptions.library_arg_too_long)
                std::memcpy(RunOptions.library_arg, arg.c_str(), arg.size() + 1);
        }
    }
}
