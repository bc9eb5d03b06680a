#pragma once
// Files far larger than the disk that holds them, made in an instant: the
// tests' logs of many gigabytes.

#include <cstdint>
#include <string>

// Makes `path` a file of `size` bytes, sparse where the file system allows
// (nothing but its length is written); false when it could not be made.
bool WriteSparseFile(const std::string& path, uint64_t size);
