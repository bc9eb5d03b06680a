#pragma once
// Keeping a library's old bytes while the compiler writes it anew. The
// destination is emptied before the compiler starts; a compiler that cannot
// be started, fails part-way or ends without writing anything would leave an
// empty or broken file where the library was. The old bytes wait in a copy
// beside the library, in the same folder, until the compile has ended.

#include <string>

class LibraryBackup {
  public:
    LibraryBackup() = default;
    // A way out before the compile was settled puts the old library back.
    ~LibraryBackup() { Restore(); }
    LibraryBackup(const LibraryBackup&) = delete;
    LibraryBackup& operator=(const LibraryBackup&) = delete;

    // Notes whether the library exists and copies it when it is not empty.
    // False, keeping nothing, when that copy cannot be made.
    bool Keep(const std::string& library);
    // The compile failed: the old library comes back byte for byte (an
    // empty one empty again), and a library that did not exist is removed.
    void Restore();
    // The compile succeeded, or the library was not touched after all: the
    // copy is removed.
    void Drop();

  private:
    void PutBack();

    std::string library_;
    std::string copy_;
    bool settled_ = true;
    bool existed_ = false;
    bool held_ = false;
};
