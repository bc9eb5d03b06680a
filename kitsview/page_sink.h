#pragma once
// Takes a page as its reader walks it: the frame first, then the parts and
// placements in the page's order. A part's number is the count of parts
// before it.

#include "kitsview/picture.h"

class PageSink {
  public:
    virtual ~PageSink() = default;
    virtual void Frame(const PageFrame& frame) = 0;
    virtual void Part(const PartDrawing& part) = 0;
    virtual void Place(const Placement& placement) = 0;
};
