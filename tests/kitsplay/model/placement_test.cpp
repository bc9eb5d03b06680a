/*
 * Checks how parts are laid out in rows on a page and how the page size is searched for. The
 * fixture loads a part table, and each PlaceNext call then moves a cursor past one part, snaps it
 * to the grid and looks ahead to the next part, which may open a new row or report the page full.
 * The expected positions therefore depend on the parts before them and on the cursor passed from
 * call to call. The FindPageSize tests check the half sizes, the cursor left at the start corner
 * and the printed message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/stdout_capture.h"
#include "model/page_setup.h"
#include "model/part_table.h"
#include "model/placement.h"

namespace {

struct Extent {
    int16_t xmin, ymin, xmax, ymax;
};

// On the board's page constants: gap 360, grid 120, margins 0 and 1200.
class PlacementTest : public ::testing::Test {
  protected:
    // Loads parts into the table in order, followed by the end slot.
    void LoadParts(const std::vector<Extent>& extents) {
        parts_.Clear();
        for (size_t i = 0; i < extents.size(); ++i) {
            PartEntry& part = parts_[static_cast<int>(i)];
            // An offset of 0 marks the end slot, so every loaded part needs a non-zero one; 100,
            // 101 and so on serve only that purpose.
            part.offset = 100 + static_cast<uint32_t>(i);
            part.xmin = extents[i].xmin;
            part.ymin = extents[i].ymin;
            part.xmax = extents[i].xmax;
            part.ymax = extents[i].ymax;
        }
    }
    // The leading :: is needed because this member hides the tested function of the same name.
    int PlaceNext(int i, PlaceCursor& cursor, int32_t half_width, int32_t half_height) {
        return ::PlaceNext(parts_, kBoardPageSetup, i, cursor, half_width, half_height);
    }
    void FindPageSize(PlaceCursor& cursor, int32_t& half_width, int32_t& half_height) {
        ::FindPageSize(parts_, kBoardPageSetup, cursor, half_width, half_height);
    }

    PartTable parts_{};
};

// The cursor expected after a call, already moved to the next part's place; result is 0 while
// there is room and 1 when the page is full.
struct Step {
    int32_t x, y;
    int16_t row_height;
    int result;
};

TEST_F(PlacementTest, WorkedExampleRowByRow) {
    LoadParts({{-300, -200, 300, 200},
               {-500, -100, 500, 100},
               {-1000, -1000, 1000, 1000},
               {0, 0, 1500, 300}});
    // A is 600 wide: -2900 + 600 + 360 = -1940, snapped to -1920. B gives -1920 + 1000 + 360 =
    // -560, snapped to -480, and its height of 200 leaves the row at 400. After C, x would be
    // 1800, where D no longer fits, so y becomes -850 + 2000 + 360 = 1510 and the row height
    // restarts with D's 300.
    const Step expected[] = {
        {-1920, -850, 400, 0}, // A
        {-480, -850, 400, 0},  // B
        {-2900, 1440, 300, 0}, // C: new row, y snapped from 1510
        {-960, 1440, 300, 0},  // D
    };
    // The start corner: x is minus the half width, and y is the margin less the half height, 1200
    // - 2050 = -850.
    PlaceCursor cursor{-2900, -850, 0};
    for (int i = 0; i < 4; ++i) {
        int result = PlaceNext(i, cursor, 2900, 2050);
        EXPECT_EQ(cursor.x, expected[i].x) << "after part " << i;
        EXPECT_EQ(cursor.y, expected[i].y) << "after part " << i;
        EXPECT_EQ(cursor.row_height, expected[i].row_height) << "after part " << i;
        EXPECT_EQ(result, expected[i].result) << "after part " << i;
    }
}

TEST_F(PlacementTest, SnapsTowardZeroOnBothSides) {
    struct Case {
        int32_t start_x;
        int16_t width;
        int32_t x;
    } cases[] = {
        {-2900, 600, -1920}, // -1940 moves right
        {0, 250, 600},       // 610 moves left
        {-120, 0, 240},      // already on the grid
    };
    for (const Case& c : cases) {
        LoadParts({{0, 0, c.width, 10}});
        PlaceCursor cursor{c.start_x, 0, 0};
        // The page is large enough that neither a new row nor a full page disturbs x.
        PlaceNext(0, cursor, 30000, 30000);
        EXPECT_EQ(cursor.x, c.x) << "from " << c.start_x << " past width " << c.width;
    }
}

TEST_F(PlacementTest, PartTallerThanThePageIsFull) {
    LoadParts({{0, 0, 100, 5000}});
    PlaceCursor cursor{-2900, -850, 0};
    // The part would reach -850 + 5000 = 4150, past the half height of 2050.
    EXPECT_EQ(PlaceNext(0, cursor, 2900, 2050), 1);
}

TEST_F(PlacementTest, LastPartLooksAheadOnlyAtTheGap) {
    // After the last part only the gap is tested against the half width.
    LoadParts({{0, 0, 2000, 100}});
    PlaceCursor cursor{-2900, -850, 0};
    EXPECT_EQ(PlaceNext(0, cursor, 2900, 2050), 0);
    // -2900 + 2000 + 360 = -540, which snaps to -480.
    EXPECT_EQ(cursor.x, -480);
    EXPECT_EQ(cursor.y, -850);
}

TEST_F(PlacementTest, NewRowThatPassesTheTopIsFull) {
    // After the first part x is 0, and 0 + 2600 + 360 = 2960 passes 2900 only because the
    // look-ahead counts the gap.
    LoadParts({{0, 0, 2600, 1000}, {0, 0, 2600, 1000}});
    PlaceCursor cursor{-2900, -850, 0};
    // Row 2 starts at -850 + 1360 = 510 -> 480, and 480 + 1000 > 1200.
    EXPECT_EQ(PlaceNext(0, cursor, 2900, 1200), 1);
    EXPECT_EQ(cursor.x, -2900);
    EXPECT_EQ(cursor.y, 480);
}

TEST_F(PlacementTest, SumsWrapInSixteenBits) {
    // 32767 - (-32768) + 360 is 65895, which in 16 bits is 359.
    LoadParts({{-32768, 0, 32767, 10}});
    PlaceCursor cursor{0, 0, 0};
    // 359 snaps to 240. The page is wide enough that an unwrapped sum would show up as x = 65880
    // instead of opening a new row.
    PlaceNext(0, cursor, 100000, 100000);
    EXPECT_EQ(cursor.x, 240);
}

struct SearchCase {
    const char* what;
    std::vector<Extent> parts;
    int32_t half_width, half_height;
    const char* message;
};

TEST_F(PlacementTest, FindPageSizeBounds) {
    // With no parts every trial fits, so the half width halves from 24000 down to 375, and 375 + 2
    // x 187 = 749. Ten squares of 30000 go at most three to a row even on the widest page, so they
    // need four rows, far more than a height of 69476.
    const SearchCase cases[] = {
        {"no parts", {}, 749, 539, "\r\nCalculating board size, determined at (1498, 1078)\r\n"},
        {"never fits", std::vector<Extent>(10, Extent{0, 0, 30000, 30000}), 48186, 34738,
         "\r\nCalculating board size, determined at (96372, 69476)\r\n"},
    };
    for (const SearchCase& c : cases) {
        LoadParts(c.parts);
        // Arbitrary values, to show that the search sets x and y itself.
        PlaceCursor cursor{1, 1, 77};
        int32_t half_width = 0, half_height = 0;
        StdoutCapture capture;
        FindPageSize(cursor, half_width, half_height);
        std::string output = capture.Finish();
        EXPECT_EQ(half_width, c.half_width) << c.what;
        EXPECT_EQ(half_height, c.half_height) << c.what;
        EXPECT_EQ(output, c.message) << c.what;
        EXPECT_EQ(cursor.x, -c.half_width) << c.what;
        EXPECT_EQ(cursor.y, 1200 - c.half_height) << c.what;
    }
}

TEST_F(PlacementTest, FindPageSizeHalvesItsStepsAndAddsTheLastTwice) {
    // The trials 24000, 12000, 6000 and 3000 fit; at 1500 the part is taller
    // than the page above the margin; 2250 and 1875 fit; the last trial plus
    // 2 x 187 is the result.
    LoadParts({{0, 0, 3000, 1000}});
    PlaceCursor cursor{};
    int32_t half_width = 0, half_height = 0;
    StdoutCapture capture;
    FindPageSize(cursor, half_width, half_height);
    std::string output = capture.Finish();
    // 1875 + 2 x 187 = 2249; the message gives full sizes, twice the halves.
    EXPECT_EQ(half_width, 2249);
    EXPECT_EQ(half_height, 1621);
    EXPECT_EQ(output, "\r\nCalculating board size, determined at (4498, 3242)\r\n");
}

} // namespace
