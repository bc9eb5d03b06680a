#include "designmgr/applied_log.h"

namespace {

// 64-bit FNV-1a: cheap on a log of up to a megabyte; two different texts
// share a value only by a chance too small to matter.
uint64_t TextHash(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace

void AppliedLog::Remember(std::string_view text) {
    length_ = text.size();
    hash_ = TextHash(text);
}

std::string_view AppliedLog::Unapplied(std::string_view text) const {
    if (length_ == 0 || text.size() < length_ || TextHash(text.substr(0, length_)) != hash_)
        return text;
    return text.substr(length_);
}
