/*
 * Checks the reading of a symbol library's head: first the signature, then the directory that
 * fills the part table. Each test builds the library's bytes, sometimes cuts or alters them, and
 * reads them through a new LibraryReader. The directory tests look at the table entries, the two
 * text area offsets and the end slot, whose offset of 0 stops later walks through the table.
 * Refused directories must also print the error message.
 */
#include <gtest/gtest.h>

#include "common/bytes_file.h"
#include "common/stdout_capture.h"
#include "model/part_table.h"
#include "schematic/library_head.h"
#include "schematic_library.h"

namespace {

const std::string kError = "Error in reading library.\r\n";

TEST(Signature, MustBeTheFirstTwelveBytesExactly) {
    struct {
        std::string head;
        bool accepted;
    } cases[] = {
        {"Tessaron LIB", true},
        {"Tessaron LIB and more", true},
        {"tessaron lib and more", false},
        {"Tessaron-LIB and more", false}, // the board library's
        {"Tessaron\nLIB and more", false},
        {"\nTessaron LIB", false},
        {"Tessaron LI", false},
        {"", false},
    };
    for (const auto& c : cases) {
        BytesFile library(c.head);
        LibraryReader reader(library.get());
        EXPECT_EQ(HasSymbolLibrarySignature(reader), c.accepted) << c.head;
    }
}

// Sets only the fields that the directory entry carries; the rest of the symbol keeps its
// defaults.
SchematicSymbol Symbol(const std::string& name, int16_t tag, int16_t info, uint8_t flag) {
    SchematicSymbol symbol;
    symbol.name = name;
    symbol.tag = tag;
    symbol.info = info;
    symbol.flag = flag;
    return symbol;
}

TEST(Directory, FillsTheTableInFileOrderAndLeavesAnEndSlot) {
    SchematicLibrary description;
    // The second name fills all 13 bytes and so has no closing NUL; the flag 200 would turn
    // negative if read as a signed byte.
    description.symbols = {Symbol("RES", 7, -3, 200), Symbol("ABCDEFGHIJKLM", -1, 9, 0)};
    description.name_area_offset = 0x12345678;
    // The top bit is set, so this offset survives only as an unsigned 32-bit value.
    description.value_area_offset = 0x9abcdef0;
    const std::string bytes = BuildSchematicLibrary(description);
    BytesFile library(bytes);
    LibraryReader reader(library.get());
    PartTable parts{};
    // Slot 2 comes right after the two symbols, so the reader has to clear it to make it the end
    // slot.
    parts[2] = PartEntry{5, 99, 1, 1, "OLD", 1, 2, 3, 4, 5}; // left by an earlier run

    TextAreas areas{};
    ASSERT_TRUE(ReadSymbolDirectory(reader, parts, areas, "LIB"));
    EXPECT_EQ(areas.name_area, 0x12345678u);
    EXPECT_EQ(areas.value_area, 0x9abcdef0u);

    EXPECT_EQ(parts[0].dir_tag, 7);
    EXPECT_EQ(parts[0].dir_info, -3);
    EXPECT_EQ(parts[0].dir_flag, 200);
    // The explicit length of 13 compares the NUL padding too, and keeps the full name below from
    // being read past its end.
    EXPECT_EQ(std::string(parts[0].name, 13), std::string("RES\0\0\0\0\0\0\0\0\0\0", 13));
    EXPECT_EQ(parts[1].dir_tag, -1);
    EXPECT_EQ(std::string(parts[1].name, 13), "ABCDEFGHIJKLM");
    // The first record follows the directory's end mark.
    EXPECT_EQ(parts[0].offset, 34u + 3 * 22);
    EXPECT_GT(parts[1].offset, parts[0].offset);
    EXPECT_EQ(parts[2].offset, 0u);
    EXPECT_EQ(parts[2].dir_tag, 0);
    EXPECT_EQ(parts[2].xmax, 0);
}

TEST(Directory, ReadsNothingBeyondATagOfZero) {
    std::string bytes = BuildSchematicLibrary({});
    // 34 bytes of header and the 2 bytes of the tag; asking for the rest of the 22-byte entry
    // would fail here.
    bytes.resize(36); // only the end mark's tag is there
    BytesFile library(bytes);
    LibraryReader reader(library.get());
    PartTable parts{};
    parts[0].offset = 99; // left by an earlier run
    TextAreas areas{};
    EXPECT_TRUE(ReadSymbolDirectory(reader, parts, areas, "LIB"));
    EXPECT_EQ(parts[0].offset, 0u);
}

TEST(Directory, RefusesWhatItCannotHold) {
    SchematicLibrary one;
    one.symbols = {Symbol("RES", 1, 0, 0)};
    const std::string good = BuildSchematicLibrary(one);
    std::string byte_255 = good;
    // The name starts 9 bytes into an entry, after tag, info, flag and offset, so this is the
    // fifth byte of the first name.
    byte_255[34 + 9 + 4] = '\xff';
    SchematicLibrary full, too_many;
    // The tag is 1 because a tag of 0 would end the directory at the first symbol.
    full.symbols.assign(kMaxParts, Symbol("S", 1, 0, 0));
    too_many.symbols.assign(kMaxParts + 1, Symbol("S", 1, 0, 0));
    struct {
        const char* what;
        std::string bytes;
        bool accepted;
    } cases[] = {
        {"a whole entry", good, true},
        {"name cut short by the end of the file", good.substr(0, 34 + 9 + 5), false},
        {"no end mark before the end of the file", good.substr(0, 34 + 22), false},
        {"a name byte 255", byte_255, false},
        {"a directory shorter than the header", good.substr(0, 20), false},
        {"as many symbols as the table holds", BuildSchematicLibrary(full), true},
        {"one symbol more", BuildSchematicLibrary(too_many), false},
    };
    for (const auto& c : cases) {
        BytesFile library(c.bytes);
        LibraryReader reader(library.get());
        PartTable parts{};
        TextAreas areas{};
        StdoutCapture console;
        EXPECT_EQ(ReadSymbolDirectory(reader, parts, areas, "LIB"), c.accepted) << c.what;
        EXPECT_EQ(console.Finish(), c.accepted ? "" : kError) << c.what;
        // The table has one slot beyond kMaxParts symbols, and it must stay an end slot even when
        // the directory is full or refused for holding too many.
        EXPECT_EQ(parts[kMaxParts].offset, 0u) << c.what;
    }
}

} // namespace
