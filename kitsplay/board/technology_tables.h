#pragma once
// The technology defaults that every board design carries in its header.
// Rows from first_row to last_row share their values.

#include <cstdint>

struct TtRow {
    int16_t first_row, last_row;
    int16_t first, second;
};

struct TdRow {
    int16_t first_row, last_row;
    int16_t value;
};

struct PadRow {
    int16_t first_row, last_row;
    int16_t values[5];
};

// Rows that only the second and third pad tables have, with their values in
// each of them.
struct ExtraPadRow {
    int16_t row;
    int16_t t1_values[5];
    int16_t t2_values[5];
};

extern const TtRow kTtRows[];
extern const int kTtRowCount;
extern const TdRow kTdRows[];
extern const int kTdRowCount;
extern const PadRow kPadRows[]; // increasing row order
extern const int kPadRowCount;
extern const ExtraPadRow kExtraPadRows[]; // increasing row order
extern const int kExtraPadRowCount;
