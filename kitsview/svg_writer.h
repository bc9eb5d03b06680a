#pragma once
// Writes the picture of a page as an SVG document while the page is read a
// second time: the caption line, the page frame, the board outline, each
// part drawn once as a symbol and a use of it with the part's name at every
// placement. The size of the picture comes from the first reading.
//
// The picture is at most kLongSide pixels on its long side and its sides
// keep within 1:4 (tall) and 8:1 (wide), so that a degenerate page still
// gives a picture one can look at; the caption is always 16 pixels high and
// the picture is widened when the caption needs it.

#include <ostream>
#include <string>

#include "kitsview/page_sink.h"
#include "kitsview/page_summary.h"

class SvgPictureWriter : public PageSink {
  public:
    // caption is UTF-8.
    SvgPictureWriter(std::ostream& out, const PageSummary& summary, const std::string& caption);

    void Frame(const PageFrame& frame) override;
    void Part(const PartDrawing& part) override;
    void Place(const Placement& placement) override;
    // Closes the document after the last placement.
    void Finish();

    static constexpr double kLongSide = 1200; // pixels

  private:
    std::ostream& out_;
    const PageSummary& summary_;
    std::string caption_;
    double unit_ = 1; // a pixel, in the design's units
    std::size_t parts_ = 0;
    bool in_defs_ = false;
};
