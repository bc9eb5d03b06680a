/*
 * Holds one stream at a time: Open closes the earlier one first and keeps errno at once, before
 * later calls can change it, for FailureReason.
 */
#include "support/open_file.h"

#include <cerrno>

#include "support/dosfile.h"
#include "support/memgive.h"

bool OpenFile::Open(const char* path, const char* mode) {
    Close();
    file_ = DosOpen(path, mode);
    // No memory for the stream is no missing file.
    if (!file_ && errno == ENOMEM) MemoryExhausted();
    if (!file_) error_ = errno;
    return file_ != nullptr;
}

std::string OpenFile::FailureReason(const char* path) const {
    return OpenFailureReason(path, error_);
}

bool OpenFile::Close() {
    if (!file_) return true;
    bool failed = std::ferror(file_) != 0;
    // fclose stands first in the test, so that the stream is closed even after an earlier error.
    failed = std::fclose(file_) != 0 || failed;
    file_ = nullptr;
    return !failed;
}
