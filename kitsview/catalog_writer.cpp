/*
 * Writes an HTML page as a stream, in the order Frame, one Part per card, Finish. The fixed markup
 * is cut into three texts that open and close each other's elements, so they only make a valid
 * document in that order. ViewBox scales each drawing to its own part, and Facts words the line
 * below it. The script in the last text finds names, drawings and facts through the attributes,
 * classes and nesting that Part writes, so the two must change together.
 */
#include "kitsview/catalog_writer.h"

#include <algorithm>

#include "kitsview/drawing_box.h"
#include "kitsview/part_svg.h"
#include "kitsview/svg_text.h"

namespace {

// Follows the title and ends inside the open header element. The content policy refuses every load
// except inline style and script, so a linked font, image or script would not work here. The
// "[hidden]" rule needs its "!important", because the display set on the list items would
// otherwise keep filtered cards visible. The flex display of the dialog is tied to "[open]" so
// that a closed one stays hidden.
const char kHead[] = R"(<meta name="viewport" content="width=device-width, initial-scale=1">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'; script-src 'unsafe-inline'">
<style>
body { margin: 0; font-family: sans-serif; color: #202020; background: #f4f4f0; }
header { position: sticky; top: 0; z-index: 1; padding: 0.75rem 1rem; background: #ffffff;
         border-bottom: 1px solid #c8c8c8; }
h1 { margin: 0 0 0.5rem; font-size: 1.2rem; font-weight: normal; }
#search { font-size: 1rem; padding: 0.3rem 0.5rem; width: min(24rem, 90%); }
#count { margin: 0.4rem 0 0; color: #404040; }
/* Cards of one size in lines: a grid or flex box of 1,499 items takes a
   good part of a second to lay out again at each keystroke. */
#parts { list-style: none; margin: 0; padding: 1rem 0 1rem 1rem; }
#parts > li { display: inline-block; vertical-align: top; width: 12rem; height: 15rem;
              margin: 0 0.75rem 0.75rem 0; content-visibility: auto;
              contain-intrinsic-size: 12rem 15rem; }
[hidden] { display: none !important; }
button.part { display: flex; flex-direction: column; width: 100%; height: 100%; padding: 0.5rem;
              font: inherit; text-align: left; background: #fafaf4; border: 1px solid #c8c8c8;
              border-radius: 4px; cursor: pointer; }
button.part:hover { border-color: #1a4f9c; }
button.part:focus-visible { outline: 3px solid #1a4f9c; outline-offset: 2px; }
button.part svg { width: 100%; height: 9rem; }
.name { margin-top: 0.4rem; font-weight: bold; color: #1a4f9c; overflow-wrap: anywhere; }
.facts { margin-top: 0.2rem; font-size: 0.85rem; color: #404040; }
dialog { width: min(60rem, 92vw); height: 86vh; padding: 1rem; border: 1px solid #9e9e9e; }
dialog[open] { display: flex; flex-direction: column; }
dialog::backdrop { background: rgba(0, 0, 0, 0.4); }
.bar { display: flex; justify-content: space-between; align-items: center; gap: 1rem; }
.bar h2 { margin: 0; font-size: 1.2rem; color: #1a4f9c; overflow-wrap: anywhere; }
#large-drawing { flex: 1; min-height: 0; background: #fafaf4; }
#large-drawing svg { width: 100%; height: 100%; }
</style>
</head>
<body>
<header>
)";

// Closes the header and leaves main and the list open for the cards. The count stays empty until
// the script's first filter() call.
const char kSearch[] = R"(<label for="search">Search by name</label>
<input id="search" type="search" autocomplete="off" spellcheck="false" placeholder="Name contains">
<p id="count" role="status" aria-live="polite"></p>
</header>
<main>
<ul id="parts">
)";

// The script keeps names in step with cards by index and lowercases both sides, so the search
// ignores case. In step(), a card that is not among those shown gives at = -1: moving by 1 then
// goes to the first shown card, moving by -1 goes nowhere. Steps past either end are ignored. The
// opener is remembered so that closing the dialog returns the focus to its card.
const char kTail[] = R"(</ul>
</main>
<dialog id="large" aria-labelledby="large-name">
<div class="bar"><h2 id="large-name"></h2><button type="button" id="close">Close</button></div>
<div id="large-drawing"></div>
<p id="large-facts"></p>
</dialog>
<script>
(function () {
  "use strict";
  const list = document.getElementById("parts");
  const cards = Array.from(list.children);
  const names = cards.map(function (card) { return card.dataset.name.toLowerCase(); });
  const search = document.getElementById("search");
  const count = document.getElementById("count");
  const dialog = document.getElementById("large");
  let opener = null;

  function shownCards() { return cards.filter(function (card) { return !card.hidden; }); }

  function filter() {
    const wanted = search.value.toLowerCase();
    let shown = 0;
    cards.forEach(function (card, i) {
      const match = names[i].includes(wanted);
      card.hidden = !match;
      if (match) ++shown;
    });
    count.textContent = shown + " of " + cards.length +
                        (cards.length === 1 ? " part" : " parts") + " shown";
  }

  function open(button) {
    opener = button;
    document.getElementById("large-name").textContent = button.parentElement.dataset.name;
    document.getElementById("large-facts").textContent =
        button.querySelector(".facts").textContent;
    document.getElementById("large-drawing").replaceChildren(
        button.querySelector("svg").cloneNode(true));
    dialog.showModal();
  }

  // Arrows step through the parts shown; from the search box into them.
  function step(from, by) {
    const shown = shownCards();
    const at = shown.indexOf(from);
    const to = at < 0 ? (by > 0 ? 0 : -1) : at + by;
    if (to >= 0 && to < shown.length) shown[to].firstElementChild.focus();
  }

  list.addEventListener("click", function (event) {
    const button = event.target.closest("button.part");
    if (button) open(button);
  });
  list.addEventListener("keydown", function (event) {
    const card = event.target.closest("li");
    if (!card) return;
    if (event.key === "ArrowRight" || event.key === "ArrowDown") step(card, 1);
    else if (event.key === "ArrowLeft" || event.key === "ArrowUp") step(card, -1);
    else return;
    event.preventDefault();
  });
  search.addEventListener("input", filter);
  search.addEventListener("keydown", function (event) {
    if (event.key !== "ArrowDown" && event.key !== "Enter") return;
    event.preventDefault();
    step(null, 1);
  });
  document.getElementById("close").addEventListener("click", function () { dialog.close(); });
  dialog.addEventListener("close", function () { if (opener) opener.focus(); });
  document.addEventListener("keydown", function (event) {
    if (event.key === "/" && document.activeElement !== search && !dialog.open) {
      event.preventDefault();
      search.focus();
    }
  });
  filter();
}());
</script>
</body>
</html>
)";

// A view box around the drawing with a margin; an empty part gets a square.
std::string ViewBox(const Box& drawn, double& unit) {
    Box box = drawn;
    // A part that draws nothing becomes the point (0, 0). The least span of 20 then gives a margin
    // of 2 and sides of 5 + 4 = 9, so the view box is "-4 -4 9 9".
    if (box.empty) box.Add(0, 0);
    // The longer side sets the scale. A box from (0, -10) to (300, 10) has span 300, margin 30 and
    // unit 2. Its height of 20 is raised to 300 / 4 = 75, so that a flat part does not get a
    // sliver of a view, and the result is "-30 -67 360 135".
    const int64_t span = std::max<int64_t>({box.width(), box.height(), 20});
    const int64_t margin = span / 10;
    unit = static_cast<double>(span) / 150;
    const int64_t cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    const int64_t width = std::max(box.width(), span / 4) + 2 * margin;
    const int64_t height = std::max(box.height(), span / 4) + 2 * margin;
    return SvgNumber(cx - width / 2) + " " + SvgNumber(cy - height / 2) + " " + SvgNumber(width) +
           " " + SvgNumber(height);
}

// Two pads centred on (0, 0) and (300, 0) give "2 pads", a size of 300 by 0 and the two corners;
// the pads' drawn radius is left out. The escaped bytes are UTF-8, matching the charset that Frame
// declares.
std::string Facts(const PartDrawing& part, PageKind kind) {
    const std::size_t pads = part.pads.size();
    std::string facts = std::to_string(pads) + (kind == PageKind::Board ? " pad" : " pin") +
                        (pads == 1 ? "" : "s") + " \xC2\xB7 ";
    const Box extent = ExtentOf(part);
    if (extent.empty) return facts + "no extent";
    // Design y grows upwards: the box's top is its lowest y.
    return facts + SvgNumber(extent.width()) + " \xC3\x97 " + SvgNumber(extent.height()) + ", (" +
           SvgNumber(extent.left) + ", " + SvgNumber(extent.top) + ") to (" +
           SvgNumber(extent.right) + ", " + SvgNumber(extent.bottom) + ")";
}

} // namespace

// The summary is held by reference and must outlive the writer; Part takes the page kind from it,
// so it has to be filled before the first part arrives.
CatalogWriter::CatalogWriter(std::ostream& out, const PageSummary& summary,
                             const std::string& caption)
    : out_(out), summary_(summary), caption_(caption) {}

void CatalogWriter::Frame(const PageFrame&) {
    const std::string caption = XmlText(caption_);
    out_ << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
         << caption << "</title>\n"
         << kHead << "<h1>" << caption << "</h1>\n"
         << kSearch;
}

void CatalogWriter::Part(const PartDrawing& part) {
    const std::string name = SvgEscape(part.name);
    double unit = 1;
    // This call also sets unit, which the stroke width and PartElements use below, so it must come
    // first. Lines are 2 * unit wide, 4 for a span of 300, and so look equally thick on small and
    // large parts.
    const std::string view_box = ViewBox(DrawnBox(part, summary_.frame.kind), unit);
    out_ << "<li data-name=\"" << name << "\"><button type=\"button\" class=\"part\">"
         << "<svg viewBox=\"" << view_box << "\" role=\"img\" aria-label=\"" << name << "\">\n"
         << "<g fill=\"none\" stroke=\"#202020\" stroke-width=\"" << SvgTenths(2 * unit)
         << "\" stroke-linejoin=\"round\" stroke-linecap=\"round\">\n"
         << PartElements(part, summary_.frame.kind, unit) << "</g></svg>"
         << "<span class=\"name\">" << name << "</span><span class=\"facts\">"
         << XmlText(Facts(part, summary_.frame.kind)) << "</span></button></li>\n";
}

// Without this call the list stays open and the page has neither dialog nor script.
void CatalogWriter::Finish() {
    out_ << kTail;
}
