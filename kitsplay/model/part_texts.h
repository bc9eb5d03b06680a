#pragma once
// The definitions of the parts, gathered while the library is read and
// written behind the head once the page is known. They are held in the
// least costly way: stretches of the library that a definition copies as
// they stand are only noted, and read again from the library when the
// output is written, so that their bytes cross no file in between; parts
// whose definition the run can make again from the library are only noted
// too, and made straight into the output; other texts the run makes itself
// gather in a small buffer that goes to the temporary part file when full,
// so that a page of few texts needs no file at all and memory stays the same
// for libraries of any size. (Held in memory whole, megabytes of texts cost
// more in fresh pages than the file costs.)

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "support/file_identity.h"
#include "support/library_reader.h"

enum class PartTextsWritten {
    kWritten,
    kTempUnread,     // the temporary file could not be read back
    kLibraryUnread,  // a stretch of the library could not be read again
    kLibraryChanged, // the library changed after it was read
    kOutputFailed,   // the output took no more
};

// What makes a part's definition again, from the library, when the output is
// written.
class PartRemaker {
  public:
    // The definition of part (a slot of the run's part table) onto output.
    // kLibraryChanged when the library no longer gives the part as it did.
    virtual PartTextsWritten Remake(uint32_t part, std::FILE* output) = 0;

  protected:
    ~PartRemaker() = default;
};

class PartTexts {
  public:
    // Bytes of texts held in memory at most, by default: the name lines of
    // a board's 1499 shapes fit, so that a board run needs no more.
    static constexpr size_t kMemoryBound = size_t{32} << 10;

    // library is the reader the run reads the parts through; temp the
    // temporary part file, empty.
    PartTexts(LibraryReader& library, std::FILE* temp, size_t memory_bound = kMemoryBound);
    PartTexts(const PartTexts&) = delete;
    PartTexts& operator=(const PartTexts&) = delete;

    // Adds a text. False once the temporary file has failed to take texts;
    // then nothing more is kept.
    bool Add(std::string_view text);
    // Adds the length bytes of the library from position on.
    void AddFromLibrary(uint32_t position, uint32_t length);
    // Adds the definition of part, made by remaker when it is written; all
    // parts come from the one remaker, which outlives the writing.
    void AddRemade(PartRemaker& remaker, uint32_t part);
    // False when something sent to the temporary file was not stored.
    bool Finish();
    // Everything added, in order, to output, once the reading is over.
    PartTextsWritten WriteTo(std::FILE* output);

  private:
    enum class Source : uint8_t { kMemory, kTemp, kLibrary, kRemade };
    struct Stretch {
        Source source;
        // In the memory, the temporary file or the library, or the first
        // part remade and their count; the stretches of the temporary file
        // follow one another in it.
        uint64_t position;
        uint64_t length;
    };

    void Note(Source source, uint64_t position, uint64_t length);
    // The texts in memory move to the end of the temporary file.
    bool Spill();
    bool CopyFromLibrary(const Stretch& stretch, std::FILE* output);
    PartTextsWritten Remake(const Stretch& stretch, std::FILE* output);
    bool LibraryChanged() const;

    LibraryReader& library_;
    std::FILE* temp_;
    PartRemaker* remaker_ = nullptr;
    const size_t memory_bound_;
    std::vector<char> memory_;
    std::vector<Stretch> stretches_;
    uint64_t temp_size_ = 0;
    bool temp_failed_ = false;
    // The library as the run began to read it: copies from it are only
    // good while it is the same.
    const FileVersion library_version_;
};
