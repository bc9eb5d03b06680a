#include "kitsview/output_file.h"

#include <cstdio>

namespace fs = std::filesystem;

namespace {

// Links lead on to links at most this often, as the system allows.
constexpr int kMostLinks = 40;

} // namespace

OutputFile::Buffer::Buffer(OutputFile& file) : file_(file) {
    setp(block_, block_ + sizeof block_);
}

bool OutputFile::Buffer::Drain() {
    const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
    setp(block_, block_ + sizeof block_);
    // After a failure later bytes are dropped, and each call reports the failure again.
    if (size == 0 || file_.failed_) return !file_.failed_;
    if (!file_.WriteRaw(block_, size)) file_.failed_ = true;
    return !file_.failed_;
}

OutputFile::Buffer::int_type OutputFile::Buffer::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int OutputFile::Buffer::sync() {
    return Drain() ? 0 : -1;
}

OutputFile::OutputFile() : buffer_(std::make_unique<Buffer>(*this)), stream_(buffer_.get()) {}

OutputFile::~OutputFile() {
    Discard();
}

bool OutputFile::Open(const fs::path& name, std::string& error) {
    target_ = name;
    std::error_code failure;
    for (int hop = 0; fs::is_symlink(fs::symlink_status(target_, failure)); ++hop) {
        const fs::path to = fs::read_symlink(target_, failure);
        if (hop == kMostLinks || failure) {
            error = "cannot follow the link " + name.string();
            return false;
        }
        // A relative link counts from the folder that holds it, not from the current one.
        target_ = to.is_absolute() ? to : target_.parent_path() / to;
    }
    return CheckTarget(error) && CreateStandIn(error);
}

fs::path OutputFile::StandInName(std::uint64_t tag) const {
    const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
    char digits[24];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(tag));
    // The native string, so that the cut counts what the system's names
    // count: bytes on Linux, UTF-16 units on Windows.
    fs::path name(".");
    // For "a.svg" and tag 255 this gives ".a.svg.00000000000000ff.part", in the target's own
    // folder.
    name += target_.filename().native().substr(0, kKeptName);
    name += ".";
    name += digits;
    name += ".part";
    return folder / name;
}

bool OutputFile::Commit(std::string& error) {
    // The last bytes may still sit in the block, so their failure shows only after this flush.
    stream_.flush();
    if (failed_ || !stream_) {
        Discard();
        error = "cannot write " + target_.string();
        return false;
    }
    return PutInPlace(error);
}
