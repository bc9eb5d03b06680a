#pragma once
// A library's bytes as an open file, for tests of the library readers.

#include <cstdio>
#include <string>

#include "common/run_program.h"

class LibraryFile {
  public:
    explicit LibraryFile(const std::string& bytes) {
        folder_.Write("TEST.LIB", bytes);
        file_ = std::fopen(folder_.File("TEST.LIB").c_str(), "rb");
    }
    ~LibraryFile() {
        if (file_) std::fclose(file_);
    }
    LibraryFile(const LibraryFile&) = delete;
    LibraryFile& operator=(const LibraryFile&) = delete;
    std::FILE* get() const { return file_; }

  private:
    TempFolder folder_;
    std::FILE* file_ = nullptr;
};
