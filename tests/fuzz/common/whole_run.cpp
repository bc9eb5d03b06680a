#include "whole_run.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <system_error>

#include "common/fuzz_folder.h"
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

template <int kCount> void Run(const char* const (&args)[kCount]) {
    const OutputLimit limit;
    RunDecompiler(kCount, args);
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

} // namespace

void RunOnePlacement(const char* mode, const FuzzFolder& folder, const uint8_t* data, size_t size) {
    const std::string library = folder.Write("FUZZ.LIB", data, size);
    const char* path = library.c_str();
    const size_t descriptors = Count("/proc/self/fd");
    switch (size % 3) {
    case 0: {
        const char* const unplaced[] = {"kitsplay", mode, path};
        Run(unplaced);
        break;
    }
    case 1: {
        const char* const searched[] = {"kitsplay", mode, "/P", path};
        Run(searched);
        break;
    }
    default: {
        const char* const given[] = {"kitsplay", mode, "/P", "/X:3000", "/Y:2000", path};
        Run(given);
        break;
    }
    }
    if (Count("/proc/self/fd") != descriptors) std::abort();
    if (Bytes(library) != std::string(reinterpret_cast<const char*>(data), size)) std::abort();
    // The library and, from the first complete run on, its design or sheet.
    const fs::path parent = fs::path(library).parent_path();
    const std::string output = mode[1] == 'B' ? "FUZZ.ddf" : "FUZZ.sch";
    if (Count(parent) > (fs::exists(parent / output) ? 2u : 1u)) std::abort();
}
