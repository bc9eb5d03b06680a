/*
 * Checks that shapes written by LibraryBytes read back unchanged and that ReadLibraryShapes
 * refuses bytes that break its rules.
 */
#include "library_shapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Includes a name of the greatest length, 12, and a shape with no text.
const std::vector<NamedShape> kShapes{
    {"R0805", "R0805\r\n0 0 0 0 0 100\r\n0.000000\r\n-100,-60,100,60;\r\n;\r\n;\r\n;\r\n"},
    {"TWELVE_CHARS", "T\nh\nh\n;\n;\n;\n;\r\n"},
    {"E", ""}};

TEST(LibraryShapesTest, WrittenShapesReadBackInOrder) {
    const std::string bytes = LibraryBytes(kShapes);
    EXPECT_EQ(bytes.compare(0, 12, "Tessaron-LIB"), 0);
    std::vector<NamedShape> shapes;
    ASSERT_TRUE(ReadLibraryShapes(bytes, shapes));
    ASSERT_EQ(shapes.size(), kShapes.size());
    for (size_t i = 0; i < shapes.size(); ++i) {
        EXPECT_EQ(shapes[i].name, kShapes[i].name);
        EXPECT_EQ(shapes[i].text, kShapes[i].text);
    }
}

TEST(LibraryShapesTest, AnEmptyListIsALibraryWithoutShapes) {
    // Starts with a shape in the list to show that reading clears it.
    std::vector<NamedShape> shapes{{"X", "x"}};
    ASSERT_TRUE(ReadLibraryShapes(LibraryBytes({}), shapes));
    EXPECT_TRUE(shapes.empty());
}

TEST(LibraryShapesTest, RefusesWhatIsNoLibrary) {
    const std::string good = LibraryBytes(kShapes);
    std::string lowerMagic = good;
    lowerMagic.replace(0, 12, "tessaron-lib");
    std::string farOffset = good;
    // The offset becomes at least 0x7f0000, far past the end of these bytes.
    farOffset[22 + 2] = 0x7f; // the high word of the first offset
    std::string noName = good;
    // Fills the name field, bytes 7 to 21 of the entry, leaving no NUL to end the name.
    noName.replace(22 + 7, 15, std::string(15, 'N'));
    // The last one keeps 66 bytes, the magic's slot and two entries, so the first offset already
    // points past the end.
    for (const std::string& bytes : {std::string(), std::string("Tessaron-LIB"), lowerMagic,
                                     farOffset, noName, good.substr(0, 22 * 3)}) {
        std::vector<NamedShape> shapes;
        EXPECT_FALSE(ReadLibraryShapes(bytes, shapes)) << bytes.size() << " bytes";
    }
}

} // namespace
