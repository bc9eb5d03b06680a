#include "whole_run.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <system_error>
#include <vector>

#include "common/expected_parts.h"
#include "common/fuzz_folder.h"
#include "common/page_check.h"
#include "front/decompiler.h"

namespace fs = std::filesystem;

namespace {

constexpr rlim_t kOutputLimit = 64 * 1024;

// The file-size limit for the files one run writes, lifted again afterwards
// for the fuzzer's own files. SIGXFSZ is ignored, as the program's main does,
// so that a write past the limit fails instead of ending the process.
class OutputLimit {
  public:
    OutputLimit() {
        std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &saved_) != 0) std::abort();
        rlimit limit = saved_;
        limit.rlim_cur = std::min(kOutputLimit, saved_.rlim_max);
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::abort();
    }
    ~OutputLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    OutputLimit(const OutputLimit&) = delete;
    OutputLimit& operator=(const OutputLimit&) = delete;

  private:
    rlimit saved_;
};

template <int kCount> int Run(const char* const (&args)[kCount]) {
    const OutputLimit limit;
    return RunDecompiler(kCount, args);
}

size_t Count(const fs::path& folder) {
    std::error_code error;
    size_t count = 0;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        ++count;
    if (error) std::abort();
    return count;
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "whole_run: %s\n", why.c_str());
    std::abort();
}

std::string Listed(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names)
        list += " \"" + name + "\"";
    return list;
}

// A run that ended with 0 or 2 wrote a page that the picture tool reads, and
// that defines exactly the library's whole parts; 2 means some were left out.
void CheckPage(const char* mode, int status, const std::string& library, const std::string& page) {
    const std::optional<ExpectedParts> expected =
        mode[1] == 'B' ? ExpectedBoardParts(library) : ExpectedSheetParts(library);
    if (!expected) Fail("status " + std::to_string(status) + " for a library that must fail");
    if (status != (expected->left_out > 0 ? 2 : 0))
        Fail("status " + std::to_string(status) + " with " + std::to_string(expected->left_out) +
             " parts left out");
    // The two readers part ways there for reasons of their own, not the end
    // of the file; see ExpectedParts.
    if (expected->read_apart) return;
    const PageParts read = ReadPageParts(page);
    if (!read.read)
        Fail("status " + std::to_string(status) + ", but the page does not read: " + read.error);
    if (read.names != expected->names)
        Fail("the page defines" + Listed(read.names) + ", the whole parts are" +
             Listed(expected->names));
}

} // namespace

void RunOnePlacement(const char* mode, const FuzzFolder& folder, const uint8_t* data, size_t size) {
    const std::string library = folder.Write("FUZZ.LIB", data, size);
    const char* path = library.c_str();
    const size_t descriptors = Count("/proc/self/fd");
    int status = 0;
    switch (size % 3) {
    case 0: {
        const char* const unplaced[] = {"kitsplay", mode, path};
        status = Run(unplaced);
        break;
    }
    case 1: {
        const char* const searched[] = {"kitsplay", mode, "/P", path};
        status = Run(searched);
        break;
    }
    default: {
        const char* const given[] = {"kitsplay", mode, "/P", "/X:3000", "/Y:2000", path};
        status = Run(given);
        break;
    }
    }
    if (Count("/proc/self/fd") != descriptors) std::abort();
    if (Bytes(library) != std::string(reinterpret_cast<const char*>(data), size)) std::abort();
    // The library and, from the first complete run on, its design or sheet.
    const fs::path parent = fs::path(library).parent_path();
    const std::string output = mode[1] == 'B' ? "FUZZ.ddf" : "FUZZ.sch";
    if (Count(parent) > (fs::exists(parent / output) ? 2u : 1u)) std::abort();
    if (status == 0 || status == 2)
        CheckPage(mode, status, std::string(reinterpret_cast<const char*>(data), size),
                  Bytes((parent / output).string()));
}
