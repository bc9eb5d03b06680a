// Fuzz target: the board library reader and the whole /B and /B /P run.
#include <cstddef>
#include <cstdint>

#include "common/fuzz_folder.h"
#include "common/whole_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFolder folder;
    RunOnePlacement("/B", folder, data, size);
    return 0;
}
