/*
 * Turns the library at LibraryPath into the design at DesignPath. The directory fills PartTable,
 * then each shape's text is copied to a temporary file while its extent and pin count are recorded
 * in the same table. Only then is the page settled and the design written in order: header,
 * outline, shapes, components, closing line. The shapes wait in the temporary file because the
 * header and outline must stand before them.
 */
#include "board/board_run.h"

#include "board/board_directory.h"
#include "board/board_header.h"
#include "board/board_outline.h"
#include "board/component_record.h"
#include "board/shape_copy.h"
#include "front/page_setup.h"
#include "front/part_table.h"
#include "front/paths.h"
#include "front/placement.h"
#include "support/file_copy.h"
#include "support/library_reader.h"
#include "support/message.h"
#include "support/open_file.h"
#include "support/run_failure.h"
#include "support/run_files.h"
#include "support/write_text.h"

namespace {

// Page of a design whose shapes are not placed.
constexpr int32_t kUnplacedHalfWidth = 3780;
constexpr int32_t kUnplacedHalfHeight = 2362;

struct Page {
    int32_t half_width, half_height;
    int32_t x, y; // placement start corner
    bool searched;
};

// Copies every shape's text to temp; returns the number of shapes, or -1
// after its message.
int CopyShapes(LibraryReader& library, std::FILE* temp) {
    int count = 0;
    // The first zero offset marks the end of the directory, which is why ReadBoardDirectory clears
    // the table and keeps the end slot free.
    for (; count < kMaxParts && PartTable[count].offset != 0; ++count) {
        const PartEntry& part = PartTable[count];
        // Each shape needs its own seek: CopyShape may already have read one line past the end of
        // the previous shape.
        if (!library.Seek(part.offset)) {
            PrintMessage("Error reading %s\r\n", LibraryPath);
            return -1;
        }
        std::fputs("*S", temp);
        std::fputs(part.name, temp);
        std::fputs("\r\n", temp);
        CopyShape(count, library, temp);
    }
    return count;
}

// Without placement the page is fixed. With it, two zero halves ask for a search and anything else
// is taken as given, even when one half is 0.
Page SettlePage(int32_t half_width, int32_t half_height) {
    Page page{};
    if (!RunOptions.place) {
        page.half_width = kUnplacedHalfWidth;
        page.half_height = kUnplacedHalfHeight;
        page.x = -kUnplacedHalfWidth;
        page.y = -kUnplacedHalfHeight;
        return page;
    }
    if (half_width == 0 && half_height == 0) {
        PlaceCursor cursor{};
        FindPageSize(cursor, page.half_width, page.half_height);
        page.searched = true;
    } else {
        page.half_width = half_width;
        page.half_height = half_height;
    }
    // The start corner lies one margin in from the negative page edge: a half width of 3780 and a
    // margin of 100 give -3680. The board outline is drawn from this same corner.
    page.x = PageSetup.margin_x - page.half_width;
    page.y = PageSetup.margin_y - page.half_height;
    return page;
}

// Writes each component at the cursor before PlaceNext moves it on. Needs the extents and pin
// counts that CopyShapes left in PartTable.
void PlaceComponents(std::FILE* design, const Page& page, int count) {
    PlaceCursor cursor{page.x, page.y, 0};
    for (int i = 0; i < count; ++i) {
        WriteComponent(design, i, cursor);
        if (PlaceNext(i, cursor, page.half_width, page.half_height, PageSetup.gap,
                      PageSetup.grid) == 1) {
            // Component i is already written, so i + 1 is the number on the page so far. On a page
            // of given size the remaining shapes stay in the design without a component.
            ReportPageFull(i + 1);
            // A searched page is the best there is: every shape still gets its
            // component.
            if (!page.searched) return;
        }
    }
}

} // namespace

int DecompileBoardLibrary(int32_t half_width, int32_t half_height) {
    PrintMessage("Opening  lib-file %s\r\n", LibraryPath);
    OpenFile library;
    if (!library.Open(LibraryPath, "rb")) return FailWith("Cannot open %s\r\n", LibraryPath);
    PrintMessage("Creating ddf-file %s\r\n", DesignPath);
    char stand_in[kPathMax + 1];
    if (!SetExtension(TempPath, DesignPath, ".D$$") || !SetExtension(stand_in, DesignPath, ".DD$"))
        return FailWith("Cannot create %s.\r\n", TempPath);
    RunFiles files;
    // A non-null result is the path that could not be created, and goes straight into the message.
    if (const char* refused = files.Start(library.get(), DesignPath, TempPath, stand_in))
        return FailWith("Cannot create %s.\r\n", refused);

    LibraryReader reader(library.get());
    if (!ReadBoardDirectory(reader)) return 1;
    int count = CopyShapes(reader, files.temp());
    if (count < 0) return 1;
    PrintMessage("Number of shapes decompiled is %d\r\n", count);

    // Must follow CopyShapes, so that the extents of all shapes are known before the page is
    // searched.
    Page page = SettlePage(half_width, half_height);
    if (!files.FinishTemp()) return FailWith("Error writing %s\r\n", TempPath);
    WriteBoardHeader(files.design(), page.half_width, page.half_height);
    std::string outline = FormatBoardOutline(page.x, page.y);
    WriteText(files.design(), outline);

    // The shapes written earlier are now read back from the start and appended after the header
    // and outline.
    if (!files.RewindTemp()) return FailWith("Cannot open : %s\r\n", TempPath);
    const CopyResult copied = CopyContent(files.temp(), files.design());
    if (copied == CopyResult::kReadFailed) return FailWith("Error reading %s\r\n", TempPath);
    if (copied == CopyResult::kWriteFailed) return FailWith("Error writing %s\r\n", DesignPath);

    if (RunOptions.place) PlaceComponents(files.design(), page, count);
    std::fputs(";\r\n", files.design());
    // The run counts as successful only once this last step has succeeded.
    if (!files.Commit()) return FailWith("Error writing %s\r\n", DesignPath);
    return 0;
}
