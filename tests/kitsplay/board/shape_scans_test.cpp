#include "board/shape_scans.h"

#include <gtest/gtest.h>

#include <string>

#include "board/board_directory.h"
#include "board_library.h"
#include "common/bytes_file.h"
#include "common/stdout_capture.h"

namespace {

// A shape of its own size and points, so that a scan given the wrong shape
// shows.
std::string ShapeText(int i) {
    std::string text = "S" + std::to_string(i) + "\r\n0 0 0 0 0 100\r\n0.000000\r\n";
    const int lines = 20 + i % 150;
    for (int k = 0; k < lines; ++k)
        text += std::to_string(-i - k) + "," + std::to_string(k) + "," + std::to_string(i) + "," +
                std::to_string(i % 7 - k) + (k + 1 < lines ? ",\r\n" : ";\r\n");
    for (int pad = 0; pad < 1 + i % 9; ++pad)
        text += "1,0,ffffffff," + std::to_string(pad * 10) + "," + std::to_string(-i) + ",1,\r\n";
    text += ";\r\n0,0," + std::to_string(10 + i % 50) + ",0,5760\r\n;\r\n";
    // Every third shape's attribute section is closed by the next shape.
    text += i % 3 ? "VALUE=?\r\n;\r\n" : "VALUE=?\r\n";
    return text;
}

bool Same(const ShapeScan& a, const ShapeScan& b) {
    return a.whole == b.whole && a.extent.has_points == b.extent.has_points &&
           a.extent.xmin == b.extent.xmin && a.extent.ymin == b.extent.ymin &&
           a.extent.xmax == b.extent.xmax && a.extent.ymax == b.extent.ymax && a.pins == b.pins &&
           a.start == b.start && a.length == b.length && a.closed == b.closed;
}

TEST(ShapeScans, SideBySideTheyFindWhatOneAfterAnotherFinds) {
    // About 2.5 MB, so that the scan takes threads: shapes of many sizes,
    // some read twice through directory entries that share a text, and the
    // last one cut short by the end of the file.
    BoardLibraryFixture fixture;
    for (int i = 0; i < 1200; ++i)
        fixture.shapes.push_back({"S" + std::to_string(i), ShapeText(i)});
    std::string bytes = BuildBoardLibrary(fixture);
    const std::string second = "S1\r\n0 0 0 0 0 100\r\n0.000000\r\n";
    for (int i : {5, 700, 1199})
        fixture.shapes[static_cast<size_t>(i)] = {"D" + std::to_string(i), "", true,
                                                  static_cast<uint32_t>(bytes.find(second))};
    fixture.truncate_at = BuildBoardLibrary(fixture).size() - 40;
    fixture.truncated = true;
    bytes = BuildBoardLibrary(fixture);
    ASSERT_GT(bytes.size(), size_t{2} << 20);

    BytesFile file(bytes, "LIB.LIB");
    // A copy is another file: it gives the scan no readers, and the run's
    // own reader does all.
    file.folder().Write("COPY.LIB", bytes);
    for (const std::string& path : {file.path(), file.folder().File("COPY.LIB")}) {
        LibraryReader reader(file.get());
        PartTable parts{};
        StdoutCapture capture;
        ASSERT_TRUE(ReadBoardDirectory(reader, parts, path.c_str()));
        capture.Finish();
        int count = 0;
        while (parts[count].offset != 0)
            ++count;
        ASSERT_EQ(count, 1200);
        const std::vector<ShapeScan> scans = ScanShapes(parts, count, reader, path.c_str());
        ASSERT_EQ(scans.size(), 1200u);
        int whole = 0;
        for (int slot = 0; slot < count; ++slot) {
            ASSERT_TRUE(reader.Seek(parts[slot].offset));
            ASSERT_TRUE(Same(scans[static_cast<size_t>(slot)], ScanShape(reader)))
                << path << ": slot " << slot;
            whole += scans[static_cast<size_t>(slot)].whole;
        }
        EXPECT_EQ(whole, 1199) << "the cut shape is left out";
    }
}

} // namespace
