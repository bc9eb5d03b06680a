#pragma once
// What the command line asked for.

#include <cstdint>

constexpr int kPathMax = 80; // characters of a path or the library argument

struct RunOptionsData {
    bool mode_board;
    bool mode_schematic;
    bool place;
    int32_t x_size;
    int32_t y_size;
    char library_arg[kPathMax + 1]; // upper-cased
    bool library_arg_too_long;      // the argument did not fit library_arg
};

extern RunOptionsData RunOptions;
