#pragma once
// Attribute names and values, read from a text area of the library as one
// blank-delimited word.

#include <cstdint>
#include <string>

#include "support/library_reader.h"

constexpr size_t kAreaWordMax = 63;

enum class AreaWord {
    kRead,
    kCut,     // the end of the file came before the word's end
    kTooLong, // more than kAreaWordMax bytes
};

// Reads the word at area + offset (the offset sign-extended): white space is
// skipped, then every byte up to the next white space is taken; the word ends
// at a NUL byte, as text does, and may be empty (only a NUL). The word is cut
// when the position cannot be reached or lies past the end of the file, when
// only white space follows it, or when the end of the file ends the word
// before a white space or a NUL has: its end cannot be known then.
AreaWord ReadAreaWord(LibraryReader& file, uint32_t area, int16_t offset, std::string& word);
