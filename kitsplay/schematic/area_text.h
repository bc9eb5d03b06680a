#pragma once
// Attribute names and values, read from a text area of the library as one
// blank-delimited word.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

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

// The words of one text area, read through a file of their own and kept by
// offset once read: the symbols of a library share most of their names and
// values, and each record is read twice. What is kept stays within
// kKeptBytes of words; past that, words are read each time. A word that
// cannot be read is never kept, so it is looked for again.
class AreaWords {
  public:
    static constexpr size_t kKeptBytes = size_t{1} << 20;

    AreaWords(std::FILE* file, uint32_t area) : reader_(file), area_(area) {}

    // As ReadAreaWord does, for this area.
    AreaWord Read(int16_t offset, std::string& word);
    // What Read would give, without the word.
    AreaWord Check(int16_t offset);

  private:
    // A word kept: its position in words_ above kLengthBits bits of length;
    // 0 for an offset not read yet.
    static constexpr unsigned kLengthBits = 7;
    // The offsets in pages of 256, each made when first used: a library's
    // attributes use a few stretches of their areas.
    static constexpr size_t kPageOffsets = 256;
    static constexpr size_t kPages = (size_t{1} << 16) / kPageOffsets;

    // Where the word at offset is kept, 0 while it is not.
    uint32_t& KeptAt(int16_t offset);
    std::string_view KeptWord(uint32_t kept) const;
    // Reads the word at offset into word and keeps it, when read, in kept.
    AreaWord ReadAndKeep(uint32_t& kept, int16_t offset, std::string& word);

    LibraryReader reader_;
    const uint32_t area_;
    // By offset from the lowest.
    std::unique_ptr<uint32_t[]> kept_[kPages];
    // Each kept word behind a byte of its own, so that no word starts at 0.
    std::string words_;
    // A word read for Check.
    std::string checked_;
};
