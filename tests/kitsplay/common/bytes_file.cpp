/*
 * Writes the bytes and keeps the file open until the destructor closes it, before folder_ is
 * removed.
 */
#include "common/bytes_file.h"

#include <gtest/gtest.h>

BytesFile::BytesFile(const std::string& bytes, const std::string& name) : name_(name) {
    folder_.Write(name_, bytes);
    file_ = std::fopen(path().c_str(), "rb");
    EXPECT_NE(file_, nullptr) << path();
}

BytesFile::~BytesFile() {
    if (file_) std::fclose(file_);
}
