/*
 * Lays parts out in rows from the low corner of a page, and finds a page size by trying that
 * layout on one size after another. A walk starts with MoveToStart and then calls PlaceNext for
 * each slot in order, with one cursor that carries position and row height between the calls. Page
 * sizes are passed as half sizes, since the origin is the page's centre.
 */
#include "model/placement.h"

#include "support/message.h"

namespace {

// Sizes are 16-bit, as the extents they come from.
int16_t Width(const PartTable& parts, int slot) {
    // PlaceNext also asks for the slot after the one placed; past the table's end there is nothing
    // to fit, so it measures 0.
    if (slot >= kPartSlots) return 0;
    return static_cast<int16_t>(parts[slot].xmax - parts[slot].xmin);
}

int16_t Height(const PartTable& parts, int slot) {
    if (slot >= kPartSlots) return 0;
    return static_cast<int16_t>(parts[slot].ymax - parts[slot].ymin);
}

// % keeps the sign of the dividend, so the value moves toward zero.
int32_t SnapTowardZero(int32_t value, int16_t grid) {
    // On a grid of 50, 130 becomes 100 and -130 becomes -100. The grid must not be 0.
    return value - value % grid;
}

int32_t HeightForWidth(int32_t half_width) {
    // Multiplied first, so that only the last step drops a fraction: 24000 gives 17302.
    return half_width * 31 / 43;
}

// True when every part of the table fits on the page.
bool TrialFits(const PartTable& parts, const PageSetup& setup, PlaceCursor& cursor,
               int32_t half_width, int32_t half_height) {
    MoveToStart(setup, cursor, half_width, half_height);
    for (int i = 0; i < kMaxParts && parts[i].offset != 0; ++i) {
        if (PlaceNext(parts, setup, i, cursor, half_width, half_height) == 1) return false;
    }
    return true;
}

} // namespace

int PlaceNext(const PartTable& parts, const PageSetup& setup, int i, PlaceCursor& cursor,
              int32_t half_width, int32_t half_height) {
    cursor.x += static_cast<int16_t>(Width(parts, i) + setup.gap);
    cursor.x = SnapTowardZero(cursor.x, setup.grid);
    if (Height(parts, i) > cursor.row_height) cursor.row_height = Height(parts, i);
    // Part i may have raised the row, so the top edge is tested again although the row began with
    // room.
    if (cursor.y + cursor.row_height > half_height) return 1;
    if (cursor.x + Width(parts, i + 1) + setup.gap <= half_width) return 0;
    cursor.x = setup.margin_x - half_width;
    cursor.y += static_cast<int16_t>(cursor.row_height + setup.gap);
    cursor.y = SnapTowardZero(cursor.y, setup.grid);
    // The new row knows only its first part yet; later ones raise the height as they are passed.
    cursor.row_height = Height(parts, i + 1);
    return cursor.y + cursor.row_height > half_height ? 1 : 0;
}

void MoveToStart(const PageSetup& setup, PlaceCursor& cursor, int32_t half_width,
                 int32_t half_height) {
    cursor.x = setup.margin_x - half_width;
    cursor.y = setup.margin_y - half_height;
}

void ReportPageFull(int placed) {
    PrintMessage("\r\nBoard full after %d components placed. Please try a larger pagesize.\r\n",
                 placed);
}

void FindPageSize(const PartTable& parts, const PageSetup& setup, PlaceCursor& cursor,
                  int32_t& half_width, int32_t& half_height) {
    PrintMessage("\r\nCalculating board size");
    int32_t size = 24000;
    int32_t step = 24000;
    cursor.row_height = 0;
    constexpr int kTrials = 7;
    for (int trial = 0; trial < kTrials; ++trial) {
        bool fits = TrialFits(parts, setup, cursor, size, HeightForWidth(size));
        step /= 2;
        if (!fits)
            size += step;
        else if (trial != kTrials - 1)
            size -= step;
    }
    // The step has shrunk from 12000 to 187 by now. A table that fits every trial comes down to
    // 375 and ends at 749; one that fits none ends at 48186.
    size += 2 * step;
    half_width = size;
    half_height = HeightForWidth(size);
    MoveToStart(setup, cursor, half_width, half_height);
    PrintMessage(", determined at (%ld, %ld)\r\n", static_cast<long>(2 * half_width),
                 static_cast<long>(2 * half_height));
}
