#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/bytes_file.h"
#include "schematic/record_reader.h"

namespace {

std::string Words(std::initializer_list<int> words) {
    std::string bytes;
    for (int w : words) {
        bytes += static_cast<char>(w & 0xff);
        bytes += static_cast<char>((w >> 8) & 0xff);
    }
    return bytes;
}

// The texts first: a name at offset 0 and a value at offset 9, reached by
// the offset -1 that a word past the end of the file reads as.
const std::string kTexts = "NAMEWORD VALWORD ";
constexpr TextAreas kAreas{1, 10};

using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The library with the record after the texts, read as the record pass does:
// records, names and values each through a stream of its own.
struct Library {
    BytesFile file;
    Stream names_file, values_file;
    SymbolRecord record;
    Library(const std::string& texts, const std::string& record_bytes)
        : file(texts + record_bytes), names_file(Open(file), std::fclose),
          values_file(Open(file), std::fclose), record_at(static_cast<uint32_t>(texts.size())) {}
    bool Read(const TextAreas& areas, RecordLists lists = RecordLists::Keep) {
        LibraryReader records(file.get()), names(names_file.get()), values(values_file.get());
        return records.Seek(record_at) &&
               ReadSymbolRecord(records, names, values, areas, record, lists);
    }

  private:
    static std::FILE* Open(const BytesFile& file) { return std::fopen(file.path().c_str(), "rb"); }
    uint32_t record_at;
};

TEST(SymbolRecord, ElementsPastTheEndReadAsMissingWordsAndBytes) {
    // Three points, two four-value, one eight-value and two attribute
    // records are counted; the file ends inside the second point.
    Library library(kTexts, Words({3, 2, 1, 2, 120, -80, 10, -20, 30}) + std::string(1, '\x7f'));
    ASSERT_TRUE(library.Read(kAreas));
    const SymbolRecord& r = library.record;
    EXPECT_EQ(r.x_extent, 120);
    EXPECT_EQ(r.y_extent, -80);
    ASSERT_EQ(r.points.size(), 3u);
    EXPECT_EQ(r.points[0].x, 10);
    EXPECT_EQ(r.points[0].y, -20);
    EXPECT_EQ(r.points[1].x, 30);
    EXPECT_EQ(r.points[1].y, -1); // a single byte left is no word
    EXPECT_EQ(r.points[2].x, -1);
    EXPECT_EQ(r.points[2].y, -1);
    ASSERT_EQ(r.four_values.size(), 2u);
    for (const FourValueRecord& f : r.four_values) {
        EXPECT_EQ(f.x, -1);
        EXPECT_EQ(f.y, -1);
        EXPECT_EQ(f.a, 255);
        EXPECT_EQ(f.b, 255);
    }
    ASSERT_EQ(r.eight_values.size(), 1u);
    EXPECT_EQ(std::vector<int16_t>(r.eight_values[0].w, r.eight_values[0].w + 5),
              std::vector<int16_t>(5, -1));
    EXPECT_EQ(std::vector<uint8_t>(r.eight_values[0].c, r.eight_values[0].c + 3),
              std::vector<uint8_t>(3, 255));
    ASSERT_EQ(r.attributes.size(), 2u);
    for (const AttributeRecord& a : r.attributes) {
        EXPECT_EQ(a.b1, 255);
        EXPECT_EQ(a.name_offset, -1);
        EXPECT_EQ(a.value_offset, -1);
        EXPECT_EQ(a.name, "NAMEWORD");
        EXPECT_EQ(a.value, "VALWORD");
    }
}

TEST(SymbolRecord, LargestCountsPastTheEndGiveFullLists) {
    Library library(kTexts, Words({32767, 32767, 32767, 32767, 5, 6}));
    ASSERT_TRUE(library.Read(kAreas));
    const SymbolRecord& r = library.record;
    ASSERT_EQ(r.points.size(), 32767u);
    ASSERT_EQ(r.four_values.size(), 32767u);
    ASSERT_EQ(r.eight_values.size(), 32767u);
    ASSERT_EQ(r.attributes.size(), 32767u);
    EXPECT_EQ(r.points.back().y, -1);
    EXPECT_EQ(r.four_values.back().b, 255);
    EXPECT_EQ(r.eight_values.back().c[2], 255);
    EXPECT_EQ(r.attributes.back().w[4], -1);
    EXPECT_EQ(r.attributes.back().value, "VALWORD");
}

TEST(SymbolRecord, SkippedListsLeaveTheExtentsOnly) {
    Library library(kTexts, Words({2, 32767, 1, 3, 7, -9, 1, 2, 3}));
    ASSERT_TRUE(library.Read(kAreas));
    ASSERT_TRUE(library.Read(kAreas, RecordLists::Skip));
    const SymbolRecord& r = library.record;
    EXPECT_EQ(r.x_extent, 7);
    EXPECT_EQ(r.y_extent, -9);
    EXPECT_TRUE(r.points.empty());
    EXPECT_TRUE(r.four_values.empty());
    EXPECT_TRUE(r.eight_values.empty());
    EXPECT_TRUE(r.attributes.empty());
}

TEST(SymbolRecord, FailsOnATooLongTextPastTheEnd) {
    // The name area holds 64 bytes at the offset -1 reaches.
    for (const RecordLists lists : {RecordLists::Keep, RecordLists::Skip}) {
        Library library(std::string(64, 'n'), Words({0, 0, 0, 32767, 0, 0}));
        EXPECT_FALSE(library.Read(TextAreas{1, 1}, lists));
    }
}

} // namespace
