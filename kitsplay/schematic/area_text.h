#pragma once
// Attribute names and values, read from a text area of the library as one
// blank-delimited word.

#include <cstdint>
#include <string>

#include "support/library_reader.h"

constexpr size_t kAreaWordMax = 63;

// Reads the word at area + offset (the offset sign-extended): white space is
// skipped, then every byte up to the next white space is taken. The word is
// empty when the position cannot be reached or only white space follows; it
// ends at a NUL byte, as text does. Fails when the word runs longer than
// kAreaWordMax bytes.
bool ReadAreaWord(LibraryReader& file, uint32_t area, int16_t offset, std::string& word);
