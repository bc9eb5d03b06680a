#pragma once
// Board libraries as the library compiler writes and reads them: the magic,
// one 22-byte directory entry per shape (the offset of its text as two
// little-endian 16-bit words, low word first, and its NUL-terminated name at
// byte 7), an entry of offset 0, then the shape texts in directory order.

#include <string>
#include <vector>

#include "design_shapes.h"

// The longest shape name a library's readers keep.
inline constexpr size_t kShapeNameMax = 12;

std::string LibraryBytes(const std::vector<NamedShape>& shapes);

// The shapes of a library, each text running from its offset to the next
// text's start or the end of the file. False for bytes that are no board
// library or whose directory points outside the file.
bool ReadLibraryShapes(const std::string& bytes, std::vector<NamedShape>& shapes);
