#include "support/open_file.h"

#include "support/dosfile.h"

bool OpenFile::Open(const char* path, const char* mode) {
    Close();
    return (file_ = DosOpen(path, mode)) != nullptr;
}

bool OpenFile::Close() {
    if (!file_) return true;
    bool failed = std::ferror(file_) != 0;
    failed = std::fclose(file_) != 0 || failed;
    file_ = nullptr;
    return !failed;
}
