#pragma once
// The SVG elements that draw one part around its origin, in SVG coordinates:
// a symbol's dashed box, the outline strokes, the arcs and the pads or pins.
// Line colour and width come from the enclosing group; `unit` is the width
// of a thin line. The picture and the catalog draw parts alike.

#include <string>
#include <vector>

#include "kitsview/picture.h"

// Design points as an SVG point list, "x,-y x,-y": y grows downwards in SVG.
std::string SvgPoints(const std::vector<Point>& points);

std::string PartElements(const PartDrawing& part, PageKind kind, double unit);
