#include "common/stdout_capture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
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

StdoutCapture::StdoutCapture() {
    std::random_device seed;
    path_ = (std::filesystem::temp_directory_path() /
             ("kitsplay-stdout-" + std::to_string(seed()) + ".txt"))
                .string();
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
    saved_ = -1;
    std::string bytes;
    {
        std::ifstream in(path_, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
    return bytes;
}
