#pragma once
// What a decompiled page holds for its picture, in the design's own
// coordinates (y grows upwards): the page frame, the part definitions and
// where each part is placed. The readers hand these to a PageSink one at a
// time, so that no page is ever held whole.

#include <cstddef>
#include <cstdint>
#include <string>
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
    std::size_t part = 0; // the part's number in the page's order, from 0
    Point origin;
    Point label;            // the name's anchor, relative to the origin
    int32_t label_size = 1; // at least 1
};

enum class PageKind { Board, Sheet };

struct PageFrame {
    // The frame between two opposite corners.
    void SetCorners(Point a, Point b);

    PageKind kind = PageKind::Board;
    Point low, high;
    std::vector<Point> board_outline; // boards only
};
