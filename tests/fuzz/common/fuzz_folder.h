#pragma once
// The private folder in which a fuzz target hands its input to the program as
// a file, as a user would. Made once per process in memory (/dev/shm, else
// the temporary folder) and reached through a link in the current folder,
// both with an upper-case name: a relative path then names every part as
// spelled, so no folder is searched for another letter case, and no file
// reaches a disk. Removed at exit. Making it also discards the program's
// console output, which would only slow the fuzzer down.

#include <cstddef>
#include <cstdint>
#include <string>

class FuzzFolder {
  public:
    FuzzFolder();
    ~FuzzFolder();
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    // Writes the bytes to the named file in the folder; returns its path
    // relative to the current folder. Aborts when the file cannot be written,
    // as no result would mean anything then.
    std::string Write(const char* name, const uint8_t* data, size_t size) const;

  private:
    std::string folder_; // where the files are
    std::string link_;   // the relative name of the folder
};
