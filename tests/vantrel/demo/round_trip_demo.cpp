// The library round trip for the demo: prepares the rig machine (the
// stand-in suite, no Tip of the Day), then turns the sample board library
// into a design, the design into a library with the real shell's Compile,
// and that library into a design again. Prints each step and whether the
// two designs are the same byte for byte; exit status 0 when they are.
//
//   round_trip_demo SAMPLE-DESCRIPTION WORK-FOLDER

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "library_round_trip.h"
#include "suite_machine.h"
#include "tools_gui_support.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: round_trip_demo SAMPLE-DESCRIPTION WORK-FOLDER\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream description;
    description << in.rdbuf();
    if (!in || description.str().empty()) {
        std::fprintf(stderr, "round_trip_demo: cannot read %s\n", argv[1]);
        return 1;
    }
    rig::PrepareMachine("Compile a board design into a library from Tools > Library.\r\n");
    rig::SetRegistryNumber(rig::kShellSettingKey, "TipOfDay", 0);
    for (const char* folder : {rig::kBoardFolder, rig::kLibraryFolder})
        CreateDirectoryA(folder, nullptr);

    const rig::RoundTrip trip =
        rig::RunLibraryRoundTrip(description.str(), argv[2], [](const std::string& step) {
            std::printf("== %s\n", step.c_str());
        });
    if (!trip.failure.empty()) {
        std::printf("round trip failed: %s\n", trip.failure.c_str());
        return 1;
    }
    const bool same = rig::ReadFileBytes(trip.firstDesign) == rig::ReadFileBytes(trip.secondDesign);
    std::printf("%s and %s are %s\n", trip.firstDesign.c_str(), trip.secondDesign.c_str(),
                same ? "the same, byte for byte" : "NOT the same");
    return same ? 0 : 1;
}
