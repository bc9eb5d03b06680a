#pragma once
// The listing of a board library: every shape's name, pad count and extent,
// measured the way the board decompiler measures them.

#include <cstdio>
#include <optional>
#include <string>

// The listing of `library`, titled with `name`. Nothing, after the
// decompiler's own message on standard output, when the file is no readable
// board library.
std::optional<std::string> ListBoardLibrary(std::FILE* library, const std::string& name);
