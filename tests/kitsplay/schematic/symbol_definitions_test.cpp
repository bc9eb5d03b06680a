/*
 * Checks that the symbol blocks written on a second reading of a library equal those formatted in
 * a single reading, and that a library changed in between or an output that takes no bytes is
 * reported. MeasuredLibrary does the first reading in its constructor and leaves the definitions
 * waiting until WriteTo. BlocksReadOnce is the reference: it reads each record and formats it at
 * once. The tests compare the two, or disturb the library or the output between measuring and
 * writing.
 */
#include "schematic/symbol_definitions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "common/bytes_file.h"
#include "schematic/record_reader.h"
#include "schematic/sheet_format.h"
#include "schematic/symbol_format.h"
#include "schematic_library.h"
#include "support/open_file.h"

namespace {

// Forty symbols of 600 points: a library larger than the reader's block, so
// that the second reading of the first records goes to the file again.
std::string LargeLibrary() {
    SchematicLibrary library;
    // Name, width, points and reference value all depend on i, so a block taken from the wrong
    // record or written out of order would not compare equal.
    for (int i = 0; i < 40; ++i) {
        SchematicSymbol symbol;
        symbol.name = "S" + std::to_string(i);
        symbol.x_extent = static_cast<int16_t>(100 + i);
        symbol.y_extent = 50;
        for (int k = 0; k < 600; ++k)
            symbol.points.push_back({static_cast<int16_t>(k), static_cast<int16_t>(i - k)});
        SchematicAttribute reference{};
        reference.name = "REF";
        reference.value = "U" + std::to_string(i);
        symbol.attributes.push_back(reference);
        library.symbols.push_back(symbol);
    }
    return BuildSchematicLibrary(library);
}

// The library read the first time, its definitions noted and waiting to be
// written.
class MeasuredLibrary {
  public:
    explicit MeasuredLibrary(const std::string& bytes)
        : library_(bytes, "LIB.LIB"), reader_(library_.get()) {
        // The names and values get streams of their own on the same file, so reading a text does
        // not move the position of the reader's stream.
        EXPECT_TRUE(names_.Open(path().c_str(), "rb"));
        EXPECT_TRUE(values_.Open(path().c_str(), "rb"));
        EXPECT_TRUE(temp_.Open(library_.folder().File("LIB.S$$").c_str(), "w+b"));
        EXPECT_TRUE(HasSymbolLibrarySignature(reader_));
        // The directory has to be read before SymbolDefinitions is built, since it fills parts_
        // and areas_, which the definitions are made from.
        EXPECT_TRUE(ReadSymbolDirectory(reader_, *parts_, areas_, path().c_str()));
        symbols_ = std::make_unique<SymbolDefinitions>(reader_, names_.get(), values_.get(), areas_,
                                                       *parts_);
        texts_ = std::make_unique<PartTexts>(reader_, temp_.get());
        WholeParts whole(*parts_, path().c_str());
        EXPECT_TRUE(symbols_->Measure(whole, *texts_));
        // The WholeParts object ends with the constructor, so its count is copied out here.
        count_ = whole.count();
    }

    std::string path() const { return library_.path(); }
    const TempFolder& folder() const { return library_.folder(); }
    int count() const { return count_; }
    const PartEntry& part(int slot) const { return (*parts_)[slot]; }
    PartTextsWritten WriteTo(std::FILE* output) { return texts_->WriteTo(output); }

  private:
    // The order of these members matters: reader_ is built from library_, and destruction runs
    // backwards, so texts_ and symbols_ go before the streams and the reader they were given.
    BytesFile library_;
    LibraryReader reader_;
    OpenFile names_, values_, temp_;
    std::unique_ptr<PartTable> parts_ = std::make_unique<PartTable>();
    TextAreas areas_{};
    std::unique_ptr<SymbolDefinitions> symbols_;
    std::unique_ptr<PartTexts> texts_;
    int count_ = 0;
};

// The blocks of a library's symbols, each read once.
std::string BlocksReadOnce(const std::string& bytes) {
    BytesFile library(bytes);
    LibraryReader reader(library.get());
    OpenFile names, values;
    EXPECT_TRUE(names.Open(library.path().c_str(), "rb"));
    EXPECT_TRUE(values.Open(library.path().c_str(), "rb"));
    auto parts = std::make_unique<PartTable>();
    TextAreas areas{};
    EXPECT_TRUE(HasSymbolLibrarySignature(reader));
    EXPECT_TRUE(ReadSymbolDirectory(reader, *parts, areas, library.path().c_str()));
    AreaWords name_words(names.get(), areas.name_area), value_words(values.get(), areas.value_area);
    std::string blocks;
    SymbolRecord record;
    // A slot with offset 0 ends the list of parts.
    for (int slot = 0; (*parts)[slot].offset != 0; ++slot) {
        EXPECT_TRUE(reader.Seek((*parts)[slot].offset));
        EXPECT_EQ(ReadSymbolRecord(reader, name_words, value_words, record), RecordRead::kWhole);
        // The callback's true asks for the next piece; false would end the block early. The piece
        // is a view, so it is copied into blocks at once.
        FormatSymbolBlock(SymbolName((*parts)[slot].name), record, [&](std::string_view piece) {
            blocks += piece;
            return true;
        });
    }
    return blocks;
}

std::string Written(MeasuredLibrary& measured, PartTextsWritten expected) {
    OpenFile output;
    EXPECT_TRUE(output.Open(measured.folder().File("LIB.sch").c_str(), "wb"));
    EXPECT_EQ(measured.WriteTo(output.get()), expected);
    // Closing flushes the stream's buffer; read before that, the file could lack its last bytes.
    EXPECT_TRUE(output.Close());
    return measured.folder().Read("LIB.sch");
}

TEST(SymbolDefinitions, TheSecondReadingWritesWhatOneReadingFormats) {
    const std::string bytes = LargeLibrary();
    // With a library that fits into one block, the second reading could be served from memory and
    // would not test the way back to the file.
    ASSERT_GT(bytes.size(), LibraryReader::kBlockSize);
    MeasuredLibrary measured(bytes);
    ASSERT_EQ(measured.count(), 40);
    // The last symbol has i = 39, so its width is 100 + 39 = 139.
    EXPECT_EQ(measured.part(39).xmax, 139);
    EXPECT_EQ(measured.part(39).ymax, 50);
    // Compared inside EXPECT_TRUE, so a mismatch does not print two texts of 40 symbols with 600
    // points each.
    EXPECT_TRUE(Written(measured, PartTextsWritten::kWritten) == BlocksReadOnce(bytes));
}

TEST(SymbolDefinitions, ALibraryChangedBetweenTheReadingsIsRefused) {
    struct Case {
        const char* what;
        void (*change)(const std::string& path, uint32_t first_record);
    } cases[] = {
        {"the first extent rewritten in place",
         [](const std::string& path, uint32_t first_record) {
             std::FILE* file = std::fopen(path.c_str(), "r+b");
             // One byte is replaced in place, so the file keeps its length and only its content
             // can give the change away.
             std::fseek(file, static_cast<long>(first_record) + 8, SEEK_SET);
             std::fputc(7, file);
             std::fclose(file);
         }},
        {"cut short inside the first record",
         [](const std::string& path, uint32_t first_record) {
             // The 100 bytes that remain of the record are far too few for its 600 points.
             std::filesystem::resize_file(path, first_record + 100);
         }},
    };
    for (const Case& c : cases) {
        // Each case measures a fresh library, so the change made by one does not reach the next.
        MeasuredLibrary measured(LargeLibrary());
        c.change(measured.path(), measured.part(0).offset);
        // The sheet must be empty as well: a refusal leaves no part of a block behind.
        EXPECT_EQ(Written(measured, PartTextsWritten::kLibraryChanged), "") << c.what;
    }
}

#ifndef _WIN32
TEST(SymbolDefinitions, AnOutputThatTakesNoMoreEndsTheWriting) {
    MeasuredLibrary measured(LargeLibrary());
    OpenFile full;
    ASSERT_TRUE(full.Open("/dev/full", "wb"));
    // The device /dev/full opens normally and fails on writing. Without a buffer the failure shows
    // at the write itself and not at a later flush.
    std::setvbuf(full.get(), nullptr, _IONBF, 0);
    EXPECT_EQ(measured.WriteTo(full.get()), PartTextsWritten::kOutputFailed);
}
#endif

} // namespace
