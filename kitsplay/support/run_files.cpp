#include "support/run_files.h"

#include <cstring>

#include "support/interrupts.h"
#include "support/memgive.h"
#include "support/run_failure.h"
#include "support/run_files_state.h"

namespace run_state {

std::atomic<int> stage{kNoRun};
char temp_real[kRealPathMax];
char stand_in_real[kRealPathMax];
char design_real[kRealPathMax];

bool Keep(char* dest, const std::string& path) {
    if (path.size() >= kRealPathMax) return false;
    std::memcpy(dest, path.c_str(), path.size() + 1);
    return true;
}

} // namespace run_state

using namespace run_state;

namespace {

// Output goes out in pieces of the copy's size (support/file_copy.cpp), so
// that copying the temporary file into the design moves every byte once,
// straight between the files and the copy's buffer; larger buffers only cost
// a small run the page faults of touching them.
constexpr size_t kOutputBuffer = 1 << 16;

} // namespace

RunFiles::~RunFiles() {
    Discard();
}

bool RunFiles::Start(std::FILE* library, const char* design_path, const char* temp_path,
                     const char* stand_in_path) {
    std::string reason;
    const char* refused = Refusal(library, design_path, temp_path, stand_in_path, reason);
    if (refused) FailWith("Cannot create %s.\r\n", refused, reason);
    return !refused;
}

std::FILE* RunFiles::Buffered(std::FILE* stream, std::unique_ptr<char[]>& buffer) {
    // A stream of a file already open fails only for want of memory.
    if (!stream) MemoryExhausted();
    buffer.reset(new char[kOutputBuffer]);
    std::setvbuf(stream, buffer.get(), _IOFBF, kOutputBuffer);
    return stream;
}

bool RunFiles::CloseDesign() {
    const bool stored = std::fflush(design_) == 0 && !std::ferror(design_);
    const bool closed = std::fclose(design_) == 0;
    design_ = nullptr;
    return closed && stored;
}

void RunFiles::Discard() {
    InterruptsHeld held;
    if (design_) std::fclose(design_);
    design_ = nullptr;
    DiscardRunFiles();
    if (temp_) std::fclose(temp_);
    temp_ = nullptr;
    if (stage != kFinished) stage = kNoRun;
}
