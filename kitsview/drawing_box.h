#pragma once
// Boxes around what a picture draws. Pictures are written in SVG's own
// coordinates, y growing downwards, so every design y is negated on the way
// out; an extent stays in the design's coordinates.

#include <cstddef>
#include <cstdint>

#include "kitsview/picture.h"

struct Box {
    bool empty = true;
    int64_t left = 0, top = 0, right = 0, bottom = 0;

    void Add(int64_t x, int64_t y);
    // `other` moved by (dx, dy).
    void Add(const Box& other, int64_t dx, int64_t dy);
    int64_t width() const { return right - left; }
    int64_t height() const { return bottom - top; }
};

// Sizes in the design's own units.
constexpr int32_t kBoardPadRadius = 24;
constexpr int32_t kSheetPinRadius = 10;

int32_t PadRadius(PageKind kind);

// What a part draws around its origin, in SVG coordinates.
Box DrawnBox(const PartDrawing& part, PageKind kind);

// The part's outline points, pad and pin centres, arcs and symbol box in the
// design's coordinates (top is the smallest y).
Box ExtentOf(const PartDrawing& part);

// A placed name, in SVG coordinates of the page: text is about 0.6 of its
// size wide per character.
Box LabelBox(const Placement& placement, std::size_t name_length);
