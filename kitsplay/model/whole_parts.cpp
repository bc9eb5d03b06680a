#include "model/whole_parts.h"

#include <string>

#include "support/diagnostic.h"

namespace {

// A name from a damaged library may hold any byte; the diagnostic stays one
// line of text.
std::string Printable(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

} // namespace

void WholeParts::Keep(int slot) {
    if (slot != kept_) parts_[kept_] = parts_[slot];
    ++kept_;
}

void WholeParts::LeaveOut(std::string_view name) {
    left_out_ = true;
    PrintDiagnostic(Printable(library_path_) + ": " + Printable(name) +
                    ": cut short by the end of the file; left out");
}

void WholeParts::Close(int end) {
    for (int slot = kept_; slot < end; ++slot)
        parts_[slot] = PartEntry{};
}
