#pragma once
// What a picture of a decompiled page holds: the page, the part definitions
// in the design's own coordinates (y grows upwards) and where each part is
// placed. Filled by the design and sheet readers, drawn by the SVG writer.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Point {
    int32_t x = 0;
    int32_t y = 0;
};

// Angles in 1/64 degree, counter-clockwise from +x.
struct Arc {
    Point centre;
    int32_t radius = 0;
    int32_t start = 0;
    int32_t sweep = 0;
};

struct Pad {
    Point at;
};

struct PartDrawing {
    std::string name;
    std::vector<std::vector<Point>> strokes; // open polylines
    std::vector<Pad> pads;
    std::vector<Arc> arcs;
    bool has_box = false; // a symbol's box from its origin to its extent
    Point box_end;
};

struct Placement {
    std::size_t part = 0; // index into Picture::parts
    Point origin;
    Point label; // the name's anchor, relative to the origin
    int32_t label_size = 0;
};

enum class PageKind { Board, Sheet };

struct Picture {
    // The frame between two opposite corners.
    void SetFrame(Point a, Point b);
    PartDrawing& AddPart(std::string_view name);

    PageKind kind = PageKind::Board;
    Point frame_low, frame_high;
    std::vector<Point> board_outline; // boards only
    std::vector<PartDrawing> parts;
    std::vector<Placement> placements;
};
