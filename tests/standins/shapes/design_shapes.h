#pragma once
// The shapes of a board design's text, as the board decompiler writes them:
// each starts with a line "*S<name>" and runs through three header lines and
// four sections that each end with a line holding ";" (outline, pads, arcs,
// attributes). Lines are taken in pieces of at most 79 characters, the way
// the library's readers take them, so that a shape copied into a library
// reads back exactly as it stood in the design.

#include <string>
#include <vector>

struct NamedShape {
    std::string name;
    std::string text; // every line with its own line end
};

// The design's board outline, a shape of this name, belongs to no library.
inline constexpr char kBoardOutlineShape[] = "BOARD";

// The shapes in design order, the board outline left out. Text outside the
// shapes (the header, component records) is passed over. An attribute
// section that stops at a line holding neither "=" nor ";" is closed with
// ";\r\n", as the library's readers close it.
std::vector<NamedShape> DesignShapes(const std::string& design);
