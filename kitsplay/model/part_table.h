#pragma once
// The table of library parts that a run fills from a library directory and
// that the page placement reads. The slot after the last part always has
// offset 0 and a zero extent.

#include <cstdint>

constexpr int kPartSlots = 1500;
constexpr int kMaxParts = kPartSlots - 1;

struct PartEntry {
    int16_t dir_tag;  // schematic: directory tag word; 0 ends the directory
    uint32_t offset;  // offset of the part's text or record; 0 marks the end
    int16_t dir_info; // schematic: directory word, not interpreted
    uint8_t dir_flag; // schematic: directory byte, not interpreted
    char name[13];    // board: NUL-terminated; schematic: 13 raw bytes
    int16_t xmin, ymin, xmax, ymax;
    int16_t pin_count;
};

// Owned by whoever starts a run and handed to it; a fresh table is all zero.
struct PartTable {
    PartEntry entries[kPartSlots];

    PartEntry& operator[](int slot) { return entries[slot]; }
    const PartEntry& operator[](int slot) const { return entries[slot]; }
    void Clear() { *this = PartTable{}; }
};

// Tells, on standard error, that the library at library_path holds more parts
// than the table: count of them when its directory was counted to its end
// (a count of -1 when the file ends first).
void ReportTooManyParts(const char* library_path, long count);
