#pragma once
// The SVG elements that draw one part around its origin, in SVG coordinates:
// a symbol's dashed box, the outline strokes, the arcs and the pads or pins.
// Line colour and width come from the enclosing group; `unit` is the width
// of a thin line. The picture and the catalog draw parts alike.

#include <string>

#include "kitsview/picture.h"

std::string PartElements(const PartDrawing& part, PageKind kind, double unit);
