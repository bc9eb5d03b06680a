// Fuzz target: the console formatter with any format text.
//
// The input is the format, up to its first NUL byte; the bytes after it are
// the arguments. Each conversion takes the next argument slot, and the
// formatter, not this harness, decides how many there are and of what type,
// so every slot holds a value that reads well as each type the formatter
// may take: a format without "s" gets numbers from the input, and every
// format is also run with slots that point to a text (read as a number, a
// pointer gives its bits, as the calling convention passes both in the same
// slot). At most as many conversions as "%" characters can take an argument:
// a format with more than there are slots is not run.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/format.h"

namespace {

constexpr int kSlots = 12;

long Slot(const std::string& bytes, int index) {
    uint64_t value = 0;
    for (int k = 0; k < 8; ++k) {
        size_t at = static_cast<size_t>(index) * 8 + static_cast<size_t>(k);
        if (at < bytes.size()) value |= uint64_t{static_cast<uint8_t>(bytes[at])} << (8 * k);
    }
    return static_cast<long>(value);
}

// A "%c" of 0 may put a NUL inside: only the end is checked.
void Check(const char* out, size_t length) {
    if (length > kMessageMax || out[length] != '\0') std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t end = input.find('\0');
    const std::string format = input.substr(0, end);
    const std::string rest = end == std::string::npos ? std::string() : input.substr(end + 1);
    if (std::count(format.begin(), format.end(), '%') > kSlots) return 0;

    char out[kMessageMax + 1];
    // The pad character lasts from one message to the next: every input
    // starts from the program's first one.
    FormatInto(out, "%p0");
    // Doubles travel apart from the other slots; "e", "f" and "g" only skip
    // one each.
    const double d = 0.5;
    if (format.find_first_of("sS") == std::string::npos) {
        long n[kSlots];
        for (int i = 0; i < kSlots; ++i)
            n[i] = Slot(rest, i);
        Check(out, FormatInto(out, format.c_str(), n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7],
                              n[8], n[9], n[10], n[11], d, d, d, d, d, d, d, d, d, d, d, d));
    }
    const char* t = rest.c_str();
    Check(out, FormatInto(out, format.c_str(), t, t, t, t, t, t, t, t, t, t, t, t, d, d, d, d, d, d,
                          d, d, d, d, d, d));
    return 0;
}
