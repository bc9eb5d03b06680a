#pragma once
// What a first reading of a page learns, so that its picture or catalog can
// be written in one go on the second: the frame, each part's name and
// drawn box, the number of placements and the box of everything
// the page shows. It holds no drawing, so it stays small on any page.

#include <cstddef>
#include <string>
#include <vector>

#include "kitsview/drawing_box.h"
#include "kitsview/page_sink.h"

struct PartSummary {
    std::string name;
    Box drawn; // around the origin, SVG coordinates
};

class PageSummary : public PageSink {
  public:
    void Frame(const PageFrame& frame) override;
    void Part(const PartDrawing& part) override;
    void Place(const Placement& placement) override;

    PageFrame frame;
    std::vector<PartSummary> parts;
    std::size_t placements = 0;
    Box page; // the frame, the outline and every placed part and name
};
