#include "schematic/schematic_run.h"

#include <optional>

#include "model/placement.h"
#include "model/run_skeleton.h"
#include "schematic/library_head.h"
#include "schematic/sheet_writer.h"
#include "schematic/symbol_definitions.h"
#include "support/message.h"
#include "support/open_file.h"
#include "support/run_failure.h"

namespace {

constexpr RunTexts kSchematicTexts{
    "Opening library %s\r\n",   // opening
    "Cannot open : %s\r\n",     // cannot_open
    "Creating sch-file %s\r\n", // creating
    ".S$$",                     // temp_extension
    ".SC$",                     // stand_in_extension
    "Cannot write %s.\r\n",     // cannot_write
};

class SchematicSteps : public RunSteps {
  public:
    SchematicSteps(const RunPlan& plan, int32_t half_width, int32_t half_height)
        : plan_(plan), half_width_(half_width), half_height_(half_height) {}

    // The attribute names and values are read through handles of their own,
    // so that the record being read, and each text area, keeps its position.
    bool OpenSources(const char* library_path) override {
        if (!names_file_.Open(library_path, "rb")) return Refuse(library_path, names_file_);
        if (!values_file_.Open(library_path, "rb")) return Refuse(library_path, values_file_);
        return true;
    }

    bool ReadParts(LibraryReader& library, PartTable& parts, PartTexts& definitions) override {
        if (!HasSymbolLibrarySignature(library)) {
            PrintMessage("Not an Quillon library : %s\r\n", plan_.library_path);
            return false;
        }
        TextAreas areas;
        if (!ReadSymbolDirectory(library, parts, areas, plan_.library_path)) return false;
        // Held in a member because Measure registers this object with definitions, which needs it
        // again after ReadParts has returned. It keeps references to library and parts, so both
        // must last until the blocks are written.
        symbols_.emplace(library, names_file_.get(), values_file_.get(), areas, parts);
        WholeParts whole(parts, plan_.library_path);
        if (!symbols_->Measure(whole, definitions)) return false;
        // Asked only after Measure, which closes whole once it has gone through the table.
        left_out_ = whole.any_left_out();
        PrintMessage("\r\nTotal number of symbols : %d\r\n\r\n", whole.count());
        return true;
    }

    bool LeftPartsOut() const override { return left_out_; }

    void SettlePage(const PartTable& parts) override {
        // Only a pair of zeros asks for the search: halves of 0 and 500 are kept as given.
        if (plan_.options.place && half_width_ == 0 && half_height_ == 0) {
            PlaceCursor cursor{};
            FindPageSize(parts, plan_.page_setup, cursor, half_width_, half_height_);
        }
    }

    void WriteHead(std::FILE* sheet) override {
        WriteSheetHeader(sheet, plan_.options.library_arg, half_width_, half_height_,
                         plan_.page_setup.grid);
    }

    void WriteTail(const PartTable& parts, std::FILE* sheet) override {
        if (plan_.options.place)
            WritePlacements(sheet, parts, plan_.page_setup, half_width_, half_height_);
        WriteSheetClosing(sheet);
    }

  private:
    // The result is always false, so a step can report the failure and end in one statement.
    static bool Refuse(const char* library_path, const OpenFile& file) {
        FailWith("Cannot open %s.\r\n", library_path, file.FailureReason(library_path));
        return false;
    }

    const RunPlan& plan_;
    int32_t half_width_, half_height_;
    // Declared before symbols_ and so destroyed after it, because its readers work on these
    // handles.
    OpenFile names_file_, values_file_;
    // Reads the symbols for the definitions, and again when they are written.
    std::optional<SymbolDefinitions> symbols_;
    bool left_out_ = false;
};

} // namespace

int DecompileSchematicLibrary(const RunPlan& plan, PartTable& parts, int32_t half_width,
                              int32_t half_height) {
    SchematicSteps steps(plan, half_width, half_height);
    return RunDecompile(plan.library_path, plan.sheet_path, parts, kSchematicTexts, steps);
}
