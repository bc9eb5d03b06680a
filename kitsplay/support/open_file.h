#pragma once
// A file opened by its DOS path that is closed when it goes out of scope.

#include <cstdio>
#include <string>

class OpenFile {
  public:
    OpenFile() = default;
    ~OpenFile() { Close(); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // Closes the file held before, if any.
    bool Open(const char* path, const char* mode);
    // False when anything written could not be stored: a failed write shows
    // here at the latest. True when no file is open.
    bool Close();
    std::FILE* get() const { return file_; }
    // Why the last Open failed, for a message (see OpenFailureReason).
    std::string FailureReason(const char* path) const;

  private:
    std::FILE* file_ = nullptr;
    int error_ = 0; // errno of the last failed Open
};
