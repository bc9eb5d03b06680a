/*
 * Makes one folder per process and the link that leads to it, sends standard output to /dev/null,
 * and then writes each input through the link. Any step that fails ends the process, apart from
 * the clean-up in the destructor.
 */
#include "fuzz_folder.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

FuzzFolder::FuzzFolder() {
    std::error_code error;
    const fs::path base =
        fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    for (int attempt = 0;; ++attempt) {
        link_ = "KPFUZZ" + std::to_string(getpid()) + "_" + std::to_string(attempt);
        folder_ = (base / link_).string();
        // mkdir fails on a name that is already there, so an existing folder is never taken over;
        // the number then goes up, from 0 to 100 at most.
        if (!fs::exists(link_, error) && mkdir(folder_.c_str(), 0700) == 0) break;
        if (attempt == 100) std::abort();
    }
    if (symlink(folder_.c_str(), link_.c_str()) != 0) std::abort();
    int null_output = open("/dev/null", O_WRONLY);
    if (null_output < 0 || dup2(null_output, STDOUT_FILENO) < 0) std::abort();
    close(null_output);
}

FuzzFolder::~FuzzFolder() {
    std::error_code ignored;
    // remove takes away the link itself, not the folder behind it.
    fs::remove(link_, ignored);
    fs::remove_all(folder_, ignored);
}

std::string FuzzFolder::Write(const char* name, const uint8_t* data, size_t size) const {
    std::string file = link_ + "/" + name;
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, out) != size) std::abort();
    if (std::fclose(out) != 0) std::abort();
    return file;
}
