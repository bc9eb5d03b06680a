/*
 * Runs one sample library through the whole conversion chain and passes when the last design
 * equals the first one byte for byte.
 */
#include "library_round_trip.h"

#include "tools_gui_support.h"

#include <fstream>
#include <sstream>

namespace rig {
namespace {

std::string SampleDescription() {
    std::ifstream in(TESSARON_SAMPLE_LIBRARY);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(ToolsGuiTest, LibraryToDesignToLibraryGivesTheSameShapes) {
    const std::string description = SampleDescription();
    ASSERT_FALSE(description.empty()) << TESSARON_SAMPLE_LIBRARY;
    const RoundTrip trip =
        RunLibraryRoundTrip(description, "C:\\TessaronRig\\Work", [](const std::string&) {});
    // A failed step may leave the paths below unset, so its message is checked before they are
    // used.
    ASSERT_EQ(trip.failure, "");
    const auto first = ReadFileBytes(trip.firstDesign);
    ASSERT_TRUE(first.has_value());
    // A known shape must be there, or two equally empty designs would pass.
    EXPECT_NE(first->find("*SHDR2X5\r\n"), std::string::npos);
    // Without placing, a design holds nothing but its shapes.
    EXPECT_EQ(ReadFileBytes(trip.secondDesign), first);
}

} // namespace
} // namespace rig
