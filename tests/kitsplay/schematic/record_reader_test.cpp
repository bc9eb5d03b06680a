#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/bytes_file.h"
#include "schematic/library_head.h"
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
// the offset -1 from the areas' offsets.
const std::string kTexts = "NAMEWORD VALWORD ";
constexpr TextAreas kAreas{1, 10};

using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// A library with a record at record_at, read as the record pass does:
// records, names and values each through a stream of its own.
struct Library {
    BytesFile file;
    Stream names_file, values_file;
    SymbolRecord record;
    Library(const std::string& bytes, uint32_t record_at)
        : file(bytes), names_file(Open(file), std::fclose), values_file(Open(file), std::fclose),
          record_at(record_at) {}
    // The record after the texts.
    Library(const std::string& texts, const std::string& record_bytes)
        : Library(texts + record_bytes, static_cast<uint32_t>(texts.size())) {}
    RecordRead Read(const TextAreas& areas, RecordLists lists = RecordLists::Keep) {
        return ReadInto(record, areas, lists);
    }
    RecordRead ReadInto(SymbolRecord& into, const TextAreas& areas,
                        RecordLists lists = RecordLists::Keep) {
        LibraryReader records(file.get());
        AreaWords names(names_file.get(), areas.name_area),
            values(values_file.get(), areas.value_area);
        // A failed seek is the test's own fault, never an outcome of the read.
        if (!records.Seek(record_at)) ADD_FAILURE() << "cannot seek to the record at " << record_at;
        return ReadSymbolRecord(records, names, values, into, lists);
    }

  private:
    static std::FILE* Open(const BytesFile& file) { return std::fopen(file.path().c_str(), "rb"); }
    uint32_t record_at;
};

// One point, one four-value, one eight-value and one attribute record,
// whose texts are the two words of kTexts: 12 + 4 + 6 + 13 + 18 bytes.
std::string WholeRecord() {
    return Words({1, 1, 1, 1, 120, -80, 10, -20}) + Words({30, 40}) + "\x05\x06" +
           Words({1, 2, 3, 4, 5}) + "\x07\x08\x09" + Words({-1, -2, -3, -4, -5}) + "\x0a\x0b" +
           Words({-1, -1});
}

TEST(SymbolRecord, AWholeRecordReadsEveryField) {
    Library library(kTexts, WholeRecord());
    ASSERT_EQ(library.Read(kAreas), RecordRead::kWhole);
    const SymbolRecord& r = library.record;
    EXPECT_EQ(r.x_extent, 120);
    EXPECT_EQ(r.y_extent, -80);
    ASSERT_EQ(r.points.size(), 1u);
    EXPECT_EQ(r.points[0].x, 10);
    EXPECT_EQ(r.points[0].y, -20);
    ASSERT_EQ(r.four_values.size(), 1u);
    EXPECT_EQ(r.four_values[0].x, 30);
    EXPECT_EQ(r.four_values[0].y, 40);
    EXPECT_EQ(r.four_values[0].a, 5);
    EXPECT_EQ(r.four_values[0].b, 6);
    ASSERT_EQ(r.eight_values.size(), 1u);
    EXPECT_EQ(r.eight_values[0].c[2], 9);
    ASSERT_EQ(r.attributes.size(), 1u);
    EXPECT_EQ(r.attributes[0].w[4], -5);
    EXPECT_EQ(r.attributes[0].b2, 11);
    EXPECT_EQ(r.attributes[0].name, "NAMEWORD");
    EXPECT_EQ(r.attributes[0].value, "VALWORD");
}

TEST(SymbolRecord, ARecordAcrossTheEndOfTheReadersBlockReadsTheSame) {
    // The record of many points and four-value elements at every place
    // around the end of the first block, lists and elements split by it.
    std::string record = Words({20, 20, 0, 1, 7, 9});
    for (int i = 0; i < 20; ++i)
        record += Words({i, -i});
    for (int i = 0; i < 20; ++i)
        record += Words({i, 1000 + i}) + static_cast<char>(i) + static_cast<char>(255 - i);
    record += Words({1, 2, 3, 4, 5}) + "\x06\x07" + Words({-1, -1});
    const std::string texts = kTexts + std::string(LibraryReader::kBlockSize, ' ');
    for (size_t before = 0; before <= record.size(); ++before) {
        const size_t at = LibraryReader::kBlockSize - before;
        BytesFile file(texts.substr(0, at) + record);
        Stream names(std::fopen(file.path().c_str(), "rb"), std::fclose);
        Stream values(std::fopen(file.path().c_str(), "rb"), std::fclose);
        LibraryReader records(file.get());
        AreaWords name_reader(names.get(), kAreas.name_area),
            value_reader(values.get(), kAreas.value_area);
        // The first block read from the start of the file, as the directory
        // pass leaves it.
        ASSERT_EQ(records.Get(), 'N');
        ASSERT_TRUE(records.Seek(static_cast<uint32_t>(at)));
        SymbolRecord r;
        ASSERT_EQ(ReadSymbolRecord(records, name_reader, value_reader, r), RecordRead::kWhole)
            << before;
        EXPECT_EQ(r.x_extent, 7);
        EXPECT_EQ(r.y_extent, 9);
        ASSERT_EQ(r.points.size(), 20u);
        ASSERT_EQ(r.four_values.size(), 20u);
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(r.points[i].x, i);
            EXPECT_EQ(r.points[i].y, -i);
            EXPECT_EQ(r.four_values[i].y, 1000 + i);
            EXPECT_EQ(r.four_values[i].b, 255 - i);
        }
        ASSERT_EQ(r.attributes.size(), 1u);
        EXPECT_EQ(r.attributes[0].b2, 7);
        EXPECT_EQ(r.attributes[0].value, "VALWORD");
    }
}

TEST(SymbolRecord, TheEndOfTheFileAnywhereInTheRecordCutsIt) {
    const std::string record = WholeRecord();
    // Every length short of the whole record: inside the counts, the
    // extents, each list element and the attribute's text offsets.
    for (size_t length = 0; length < record.size(); ++length) {
        Library library(kTexts, record.substr(0, length));
        EXPECT_EQ(library.Read(kAreas), RecordRead::kCut) << length;
        EXPECT_EQ(library.Read(kAreas, RecordLists::Skip), RecordRead::kCut) << length;
    }
    // The texts, behind the record: a name or a value that lies past the
    // end, or that the end of the file ends, is cut too. Areas are given
    // from the end of the record.
    const struct {
        const char* what;
        std::string texts;
        uint32_t name_area, value_area;
        RecordRead read;
    } texts[] = {
        {"both texts in the file", kTexts, 1, 10, RecordRead::kWhole},
        {"name past the end", kTexts, 400, 10, RecordRead::kCut},
        {"value past the end", kTexts, 1, 400, RecordRead::kCut},
        {"value ended by the end of the file", "NAMEWORD VALWORD", 1, 10, RecordRead::kCut},
    };
    for (const auto& c : texts) {
        Library library(record + c.texts, 0);
        const uint32_t end = static_cast<uint32_t>(record.size());
        EXPECT_EQ(library.Read(TextAreas{end + c.name_area, end + c.value_area}), c.read) << c.what;
    }
}

TEST(SymbolRecord, LargestCountsPastTheEndStopAtTheFirstMissingElement) {
    // Counts far beyond the file's end cost one element each, not 32767.
    for (const RecordLists lists : {RecordLists::Keep, RecordLists::Skip}) {
        Library library(kTexts, Words({32767, 32767, 32767, 32767, 5, 6}));
        EXPECT_EQ(library.Read(kAreas, lists), RecordRead::kCut);
        EXPECT_LE(library.record.points.size(), 1u); // the one element tried
        EXPECT_TRUE(library.record.attributes.empty());
    }
}

TEST(SymbolRecord, SkippedListsLeaveTheExtentsOnly) {
    Library library(kTexts, WholeRecord());
    ASSERT_EQ(library.Read(kAreas), RecordRead::kWhole);
    ASSERT_EQ(library.Read(kAreas, RecordLists::Skip), RecordRead::kWhole);
    const SymbolRecord& r = library.record;
    EXPECT_EQ(r.x_extent, 120);
    EXPECT_EQ(r.y_extent, -80);
    EXPECT_TRUE(r.points.empty());
    EXPECT_TRUE(r.four_values.empty());
    EXPECT_TRUE(r.eight_values.empty());
    EXPECT_TRUE(r.attributes.empty());
}

// A record of attributes only: the i-th one's texts are "Ni" and "Vi" of
// kNumberedTexts, its first word i.
const std::string kNumberedTexts = "N0 N1 N2 N3 N4 V0 V1 V2 V3 V4 ";
std::string AttributesRecord(int count) {
    std::string bytes = Words({0, 0, 0, count, 10, 10});
    for (int i = 0; i < count; ++i)
        bytes += Words({i, 0, 0, 0, 0, 0, 3 * i, 3 * i});
    return bytes;
}

TEST(SymbolRecord, EachRecordReadIntoTheSameOneHoldsOnlyItsOwnAttributes) {
    // Longer and shorter lists in turn, skipped ones among them: the texts
    // of earlier records are never seen again.
    const struct {
        int count;
        RecordLists lists;
    } reads[] = {{3, RecordLists::Keep}, {1, RecordLists::Keep}, {5, RecordLists::Keep},
                 {0, RecordLists::Keep}, {4, RecordLists::Skip}, {2, RecordLists::Keep},
                 {5, RecordLists::Skip}, {4, RecordLists::Keep}};
    SymbolRecord record;
    for (const auto& read : reads) {
        Library library(kNumberedTexts, AttributesRecord(read.count));
        ASSERT_EQ(library.ReadInto(record, TextAreas{0, 15}, read.lists), RecordRead::kWhole);
        const size_t kept = read.lists == RecordLists::Keep ? read.count : 0;
        ASSERT_EQ(record.attributes.size(), kept) << read.count;
        for (size_t i = 0; i < kept; ++i) {
            EXPECT_EQ(record.attributes[i].w[0], static_cast<int16_t>(i));
            EXPECT_EQ(record.attributes[i].name, "N" + std::to_string(i));
            EXPECT_EQ(record.attributes[i].value, "V" + std::to_string(i));
        }
    }
}

TEST(SymbolRecord, FailsOnATooLongText) {
    // The name area holds 64 bytes at the offset -1 reaches.
    for (const RecordLists lists : {RecordLists::Keep, RecordLists::Skip}) {
        Library library(std::string(64, 'n') + " ", WholeRecord());
        EXPECT_EQ(library.Read(TextAreas{1, 1}, lists), RecordRead::kTextTooLong);
    }
}

} // namespace
