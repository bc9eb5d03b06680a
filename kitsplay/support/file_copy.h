#pragma once
// Copying bytes of one open file into another.

#include <cstdint>
#include <cstdio>

enum class CopyResult { kCopied, kReadFailed, kWriteFailed };

// Copies count bytes from the current position of from, stopping at the
// first failed read or write; kReadFailed also when from ends before.
CopyResult CopyBytes(std::FILE* from, std::FILE* to, uint64_t count);
