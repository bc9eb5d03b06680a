#include "board/board_run.h"

#include <string>
#include <vector>

#include "board/board_directory.h"
#include "board/board_header.h"
#include "board/board_outline.h"
#include "board/component_record.h"
#include "board/shape_copy.h"
#include "board/shape_scans.h"
#include "model/placement.h"
#include "model/run_skeleton.h"
#include "model/whole_parts.h"
#include "support/message.h"
#include "support/write_text.h"

namespace {

// Page of a design whose shapes are not placed.
constexpr int32_t kUnplacedHalfWidth = 3780;
constexpr int32_t kUnplacedHalfHeight = 2362;

constexpr RunTexts kBoardTexts{
    "Opening  lib-file %s\r\n", // opening
    "Cannot open %s\r\n",       // cannot_open
    "Creating ddf-file %s\r\n", // creating
    ".D$$",                     // temp_extension
    ".DD$",                     // stand_in_extension
    "Error writing %s\r\n",     // cannot_write
};

struct Page {
    int32_t half_width, half_height;
    int32_t x, y; // placement start corner
    // Set only when the size was searched for; a full page then does not stop placement.
    bool searched;
};

class BoardSteps : public RunSteps {
  public:
    BoardSteps(const RunPlan& plan, int32_t half_width, int32_t half_height)
        : plan_(plan), half_width_(half_width), half_height_(half_height) {}

    bool ReadParts(LibraryReader& library, PartTable& parts, PartTexts& definitions) override {
        if (!ReadBoardDirectory(library, parts, plan_.library_path)) return false;
        // The shapes before the first that cannot be reached are read, then
        // taken in order.
        int reachable = 0;
        while (reachable < kMaxParts && parts[reachable].offset != 0 &&
               LibraryReader::Reachable(parts[reachable].offset))
            ++reachable;
        const std::vector<ShapeScan> scans =
            ScanShapes(parts, reachable, library, plan_.library_path);
        WholeParts whole(parts, plan_.library_path);
        int slot = 0;
        for (; slot < kMaxParts && parts[slot].offset != 0; ++slot) {
            // Scans were requested for the first reachable slots only, so this test must come
            // before the indexing below. With offsets good, good, unreachable, slots 0 and 1 are
            // taken and slot 2 fails the run.
            if (slot == reachable) {
                PrintMessage("Error reading %s\r\n", plan_.library_path);
                return false;
            }
            PartEntry& part = parts[slot];
            // A cut shape adds nothing to definitions, so the texts match the kept slots, in
            // directory order.
            if (KeepShape(part, scans[static_cast<size_t>(slot)], definitions))
                whole.Keep(slot);
            else
                whole.LeaveOut(part.name);
        }
        whole.Close(slot);
        count_ = whole.count();
        left_out_ = whole.any_left_out();
        PrintMessage("Number of shapes decompiled is %d\r\n", count_);
        return true;
    }

    bool LeftPartsOut() const override { return left_out_; }

    void SettlePage(const PartTable& parts) override {
        if (!plan_.options.place) {
            // No margin applies here: the corner is (-3780, -2362), and the outline starts at
            // (3781, 2362).
            page_ = Page{kUnplacedHalfWidth, kUnplacedHalfHeight, -kUnplacedHalfWidth,
                         -kUnplacedHalfHeight, false};
            return;
        }
        // Only two zeros ask for a search; a single zero is taken as a given half.
        if (half_width_ == 0 && half_height_ == 0) {
            PlaceCursor cursor{};
            FindPageSize(parts, plan_.page_setup, cursor, page_.half_width, page_.half_height);
            page_.searched = true;
        } else {
            page_.half_width = half_width_;
            page_.half_height = half_height_;
        }
        // The page is centred on the origin, so the margin moves the corner inwards: a half width
        // of 1000 and a margin of 50 give x = -950.
        page_.x = plan_.page_setup.margin_x - page_.half_width;
        page_.y = plan_.page_setup.margin_y - page_.half_height;
    }

    void WriteHead(std::FILE* design) override {
        WriteBoardHeader(design, page_.half_width, page_.half_height);
        WriteText(design, FormatBoardOutline(page_.x, page_.y));
    }

    void WriteTail(const PartTable& parts, std::FILE* design) override {
        if (plan_.options.place) PlaceComponents(parts, design);
        std::fputs(";\r\n", design);
    }

  private:
    void PlaceComponents(const PartTable& parts, std::FILE* design) const {
        GatheredText records(design);
        PlaceCursor cursor{page_.x, page_.y, 0};
        for (int i = 0; i < count_; ++i) {
            // The record is written before PlaceNext changes the cursor, so shape i is already on
            // the page when it reports full, and i + 1 components are out.
            AppendComponent(records.text(), parts[i], cursor.x, cursor.y, plan_.page_setup.grid);
            records.WriteWhenFull();
            if (PlaceNext(parts, plan_.page_setup, i, cursor, page_.half_width,
                          page_.half_height) == 1) {
                ReportPageFull(i + 1);
                // A searched page is the best there is: every shape still gets
                // its component.
                if (!page_.searched) break;
            }
        }
        // Sends out what is still gathered, so that it precedes the closing ";" that WriteTail
        // puts straight into design.
        records.Flush();
    }

    // Held by reference: the plan must outlive the steps.
    const RunPlan& plan_;
    const int32_t half_width_, half_height_;
    int count_ = 0;
    bool left_out_ = false;
    Page page_{};
};

} // namespace

int DecompileBoardLibrary(const RunPlan& plan, PartTable& parts, int32_t half_width,
                          int32_t half_height) {
    BoardSteps steps(plan, half_width, half_height);
    return RunDecompile(plan.library_path, plan.design_path, parts, kBoardTexts, steps);
}
