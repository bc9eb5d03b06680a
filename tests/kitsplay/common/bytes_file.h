#pragma once
// Bytes in a file of a fresh folder, open for binary reading, for tests of
// the readers.

#include <cstdio>
#include <string>

#include "common/run_program.h"

class BytesFile {
  public:
    explicit BytesFile(const std::string& bytes, const std::string& name = "data.bin");
    ~BytesFile();
    BytesFile(const BytesFile&) = delete;
    BytesFile& operator=(const BytesFile&) = delete;

    std::FILE* get() const { return file_; }
    std::string path() const { return folder_.File(name_); }
    const TempFolder& folder() const { return folder_; }

  private:
    TempFolder folder_;
    std::string name_;
    std::FILE* file_ = nullptr;
};
