#pragma once
// Keeping a library's old bytes while the compiler writes it anew. The
// destination is emptied before the compiler starts; a compiler that cannot
// be started, or that ends without writing anything, would leave an empty
// file where the library was. The old bytes wait in a copy beside the
// library, in the same folder, until the compiler has ended.

#include <string>

class LibraryBackup {
  public:
    LibraryBackup() = default;
    // A copy still held (a way out before the compiler ran) is put back.
    ~LibraryBackup() { PutBack(); }
    LibraryBackup(const LibraryBackup&) = delete;
    LibraryBackup& operator=(const LibraryBackup&) = delete;

    // Copies an existing, non-empty library. False, keeping nothing, when
    // that copy cannot be made; true when there was nothing to keep.
    bool Keep(const std::string& library);
    // Once the compiler has ended, or could not be started: the old bytes go
    // back when it was not started or left the library empty, and the copy
    // is removed.
    void Finish(bool compilerRan);
    // The library was not touched after all: the copy is removed.
    void Drop();

  private:
    void PutBack();

    std::string library_;
    std::string copy_;
    bool held_ = false;
};
