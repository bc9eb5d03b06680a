#include "shape_listing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "board_library.h"
#include "design_shapes.h"
#include "library_shapes.h"

namespace {

// The listing of library bytes, read from a file as the lister reads it.
std::optional<std::string> ListingOf(const std::string& bytes) {
    std::FILE* library = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), library);
    std::rewind(library);
    auto listing = ListBoardLibrary(library, "C:\\LIBS\\SMALL.L55");
    std::fclose(library);
    return listing;
}

TEST(ShapeListingTest, NamesPadsAndExtentOfEveryShape) {
    // Outline only; pads reaching past the outline; an arc reaching past
    // it; no points at all.
    const std::string library = BoardLibraryBytes(R"(
shape R0805
header R0805
header 0 0 0 0 0 100
header 0.000000
outline -100 -60 100 -60 100 60 -100 60 -100 -60
pad 0 1 ffffffff -80 0 1
pad 0 1 ffffffff 80 0 2
shape WIDEPADS
header W
header 0 0 0 0 0 100
header 0.000000
outline -10 -10 10 10
pad 0 1 ffffffff -300 5 1
pad 0 1 ffffffff 300 -5 2
pad 0 1 ffffffff 0 0 3
shape RING
header RING
header 0 0 0 0 0 100
header 0.000000
arc 0 0 100 0 23040
shape EMPTY
)");
    // WIDEPADS shows both sources of an extent: its pads at x -300 and 300 widen the outline's -10
    // to 10, while their y of 5 and -5 lies within it, so y stays -10 to 10.
    EXPECT_EQ(ListingOf(library), "Board library C:\\LIBS\\SMALL.L55\r\n"
                                  "\r\n"
                                  "Shape          Pads   X min   Y min   X max   Y max\r\n"
                                  "R0805             2    -100     -60     100      60\r\n"
                                  "WIDEPADS          3    -300     -10     300      10\r\n"
                                  "RING              0    -100    -100     100     100\r\n"
                                  "EMPTY             0       0       0       0       0\r\n"
                                  "\r\n"
                                  "4 shapes\r\n");
}

TEST(ShapeListingTest, ALibraryCompiledFromADesignListsLikeTheDesignsShapes) {
    std::ifstream in(std::string(SHAPE_TEST_DATA) + "/small_placed.ddf", std::ios::binary);
    // The extra parentheses keep this from being read as the declaration of a function.
    const std::string design((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    // The rows follow the order of the shapes in the design, which both steps keep.
    EXPECT_EQ(ListingOf(LibraryBytes(DesignShapes(design))),
              "Board library C:\\LIBS\\SMALL.L55\r\n"
              "\r\n"
              "Shape          Pads   X min   Y min   X max   Y max\r\n"
              "R0805             2    -100     -60     100      60\r\n"
              "DIP8              8    -200    -200     200     200\r\n"
              "TP                1     -20     -20      20      20\r\n"
              "\r\n"
              "3 shapes\r\n");
}

TEST(ShapeListingTest, NoListingOfWhatIsNoLibrary) {
    EXPECT_EQ(ListingOf("Not a library at all"), std::nullopt);
    EXPECT_EQ(ListingOf(""), std::nullopt);
}

} // namespace
