/*
 * Points file descriptor 1 at a temporary file, then back at the saved descriptor, and returns
 * what the file holds.
 */
#include "common/stdout_capture.h"

#include <cstdio>
#include <filesystem>
#include <random>

#ifdef _WIN32
#include <io.h>
#define dup _dup
#define dup2 _dup2
#define close _close
#define fileno _fileno
#else
#include <unistd.h>
#endif

#include "common/file_bytes.h"

StdoutCapture::StdoutCapture() {
    std::random_device seed;
    path_ = (std::filesystem::temp_directory_path() /
             ("kitsplay-stdout-" + std::to_string(seed()) + ".txt"))
                .string();
    // Text still buffered belongs to the real output and must leave before the switch.
    std::fflush(stdout);
    saved_ = dup(1);
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    dup2(fileno(file), 1);
    std::fclose(file);
}

StdoutCapture::~StdoutCapture() {
    Finish();
}

std::string StdoutCapture::Finish() {
    if (saved_ < 0) return std::string();
    std::fflush(stdout);
    dup2(saved_, 1);
    close(saved_);
    // Marks the capture as ended, so the destructor's call after Finish does nothing.
    saved_ = -1;
    std::string bytes = FileBytes(path_);
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
    return bytes;
}
