// Fuzz target: the Design Manager log line rules and a pass over the whole
// log, twice, so that the second pass starts from what the first one kept.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "designmgr/design_log_line.h"
#include "designmgr/design_log_pass.h"

namespace {

// The shell's helper in short: from the last dot of the file name on.
std::string ExtensionOf(std::string_view path) {
    const size_t name = path.find_last_of("\\/:");
    const size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (name != std::string_view::npos && dot < name)) return {};
    return std::string(path.substr(dot));
}

void CheckLine(std::string_view line) {
    const auto parsed = ParseDesignLogLine(line);
    if (!parsed) return;
    const std::string_view path = parsed->path;
    if (path.data() < line.data() || path.data() + path.size() > line.data() + line.size())
        std::abort();
    for (char c : path)
        if (c == '"' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) std::abort();
}

void CheckPass(const DesignLogPass& pass) {
    if ((pass.startBoardEditor || pass.warning) && !pass.deleteLog) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckLine(text);
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        CheckLine(text.substr(start, end - start));
        start = end + 1;
    }
    DesignLogMemory memory;
    CheckPass(RunDesignLogPass(text, memory, ExtensionOf));
    CheckPass(RunDesignLogPass(text, memory, ExtensionOf));
    return 0;
}
