#pragma once
// Copying what is left of one open file into another.

#include <cstdio>

enum class CopyResult { kCopied, kReadFailed, kWriteFailed };

// Copies from the current position of from to its end, stopping at the first
// failed read or write.
CopyResult CopyContent(std::FILE* from, std::FILE* to);
