#pragma once
// Writes the catalog of a page while the page is read a second time: one
// self-contained HTML file (styles and script inline, nothing fetched) that
// shows every part the page defines, in the page's order, each drawn on its
// own with its name, pad or pin count and extent. A search box filters the
// parts by name as one types and counts those shown; a part opens large on
// a click or Enter; the page works from the keyboard alone.

#include <ostream>
#include <string>

#include "kitsview/page_sink.h"
#include "kitsview/page_summary.h"

class CatalogWriter : public PageSink {
  public:
    // caption is UTF-8.
    CatalogWriter(std::ostream& out, const PageSummary& summary, const std::string& caption);

    void Frame(const PageFrame& frame) override;
    void Part(const PartDrawing& part) override;
    void Place(const Placement&) override {}
    // Closes the document after the last part.
    void Finish();

  private:
    std::ostream& out_;
    const PageSummary& summary_;
    std::string caption_;
};
