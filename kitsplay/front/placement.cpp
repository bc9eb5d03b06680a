/*
 * Lays parts out in rows from the page's low corner and can search for a page size. PlaceNext
 * advances the cursor past one part and uses the next part's width to decide whether a new row
 * starts. TrialFits runs the same steps over PartTable without writing anything, and FindPageSize
 * repeats it for different sizes. The extents in PartTable must be filled beforehand, because rows
 * and pages are measured from them.
 */
#include "front/placement.h"

#include "front/page_setup.h"
#include "front/part_table.h"
#include "support/message.h"

namespace {

// Sizes are 16-bit, as the extents they come from.
int16_t Width(int slot) {
    if (slot >= kPartSlots) return 0;
    return static_cast<int16_t>(PartTable[slot].xmax - PartTable[slot].xmin);
}

int16_t Height(int slot) {
    if (slot >= kPartSlots) return 0;
    return static_cast<int16_t>(PartTable[slot].ymax - PartTable[slot].ymin);
}

// % keeps the sign of the dividend, so the value moves toward zero.
int32_t SnapTowardZero(int32_t value, int16_t grid) {
    // With grid 120, 2440 becomes 2400 and -2440 becomes -2400.
    return value - value % grid;
}

} // namespace

int PlaceNext(int i, PlaceCursor& cursor, int32_t half_width, int32_t half_height, int16_t gap,
              int16_t grid) {
    cursor.x += static_cast<int16_t>(Width(i) + gap);
    cursor.x = SnapTowardZero(cursor.x, grid);
    if (Height(i) > cursor.row_height) cursor.row_height = Height(i);
    if (cursor.y + cursor.row_height > half_height) return 1;
    // The next part still fits in this row; after the last part the end slot counts with width 0.
    if (cursor.x + Width(i + 1) + gap <= half_width) return 0;
    cursor.x = PageSetup.margin_x - half_width;
    cursor.y += static_cast<int16_t>(cursor.row_height + gap);
    cursor.y = SnapTowardZero(cursor.y, grid);
    // The new row starts with the next part's height, so the check below refuses a page too low to
    // hold it.
    cursor.row_height = Height(i + 1);
    return cursor.y + cursor.row_height > half_height ? 1 : 0;
}

namespace {

int32_t HeightForWidth(int32_t half_width) {
    return half_width * 31 / 43;
}

// True when every part of the table fits on the page.
bool TrialFits(PlaceCursor& cursor, int32_t half_width, int32_t half_height) {
    MoveToStart(cursor, half_width, half_height);
    for (int i = 0; i < kMaxParts && PartTable[i].offset != 0; ++i) {
        if (PlaceNext(i, cursor, half_width, half_height, PageSetup.gap, PageSetup.grid) == 1)
            return false;
    }
    return true;
}

} // namespace

void MoveToStart(PlaceCursor& cursor, int32_t half_width, int32_t half_height) {
    cursor.x = PageSetup.margin_x - half_width;
    cursor.y = PageSetup.margin_y - half_height;
}

void ReportPageFull(int placed) {
    PrintMessage("\r\nBoard full after %d components placed. Please try a larger pagesize.\r\n",
                 placed);
}

void FindPageSize(PlaceCursor& cursor, int32_t& half_width, int32_t& half_height) {
    PrintMessage("\r\nCalculating board size");
    // A halving search: 24000 is tried first, then the size moves up or down by 12000, 6000 and so
    // on.
    int32_t size = 24000;
    int32_t step = 24000;
    cursor.row_height = 0;
    constexpr int kTrials = 7;
    for (int trial = 0; trial < kTrials; ++trial) {
        bool fits = TrialFits(cursor, size, HeightForWidth(size));
        step /= 2;
        if (!fits)
            size += step;
        else if (trial != kTrials - 1)
            size -= step;
    }
    // Adds a reserve of twice the last step, which is 187. If every trial fits, the last one tries
    // 375, which grows to 749 and is printed doubled, as (1498, 1078).
    size += 2 * step;
    half_width = size;
    half_height = HeightForWidth(size);
    MoveToStart(cursor, half_width, half_height);
    PrintMessage(", determined at (%ld, %ld)\r\n", static_cast<long>(2 * half_width),
                 static_cast<long>(2 * half_height));
}
