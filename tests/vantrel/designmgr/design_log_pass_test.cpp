#include "designmgr/design_log_pass.h"

#include "common/path_helpers.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// Handed to RunDesignLogPass as its way to find an extension. The result includes the dot, and is
// empty for a path without one, such as "-".
std::string ExtensionOf(std::string_view path) {
    return SplitPath(std::string(path)).extension;
}

// One log line from the suite: its event code and design path.
std::string Line(int event, const std::string& path = "-") {
    // Line(5) gives Plexor,5.5,5,user,- and a CR LF: five fields, with the event third and the
    // path last.
    return "Plexor,5.5," + std::to_string(event) + ",user," + path + "\r\n";
}

const std::string kSchematic = "C:\\Designs\\amp.tssch";
const std::string kBoard = "C:\\Designs\\amp.ddf";
const std::string kOtherBoard = "C:\\Designs\\other.ddf";

struct PassCase {
    const char* name;
    bool designPassedBefore;
    std::string log;
    DesignLogPass expected;
    // Event 13 sets the passed state; 7, 21, 22 and a board that counts by event 3 clear it. Event
    // 12 only reads it.
    bool designPassedAfter = false;
};

// googletest prints a parameter with this operator; without it a failure would show the bytes of
// the struct instead of the case's name.
std::ostream& operator<<(std::ostream& out, const PassCase& c) {
    return out << c.name;
}

class DesignLogPassTest : public testing::TestWithParam<PassCase> {};

TEST_P(DesignLogPassTest, DoesWhatTheLinesSay) {
    const PassCase& c = GetParam();
    DesignLogMemory memory;
    memory.designPassed = c.designPassedBefore;
    const DesignLogPass pass = RunDesignLogPass(c.log, memory, ExtensionOf);
    const DesignLogPass& e = c.expected;
    EXPECT_EQ(pass.modified, e.modified);
    EXPECT_EQ(pass.clearResults, e.clearResults);
    EXPECT_EQ(pass.schematicDesign, e.schematicDesign);
    EXPECT_EQ(pass.boardDesign, e.boardDesign);
    EXPECT_EQ(pass.startBoardEditor, e.startBoardEditor);
    EXPECT_EQ(pass.warning, e.warning);
    EXPECT_EQ(pass.deleteLog, e.deleteLog);
    EXPECT_EQ(memory.designPassed, c.designPassedAfter);
}

// Expected results, written as: modified, results cleared, schematic, board,
// editor started, warning, log deleted; then passed after the pass.
INSTANTIATE_TEST_SUITE_P(
    Paths, DesignLogPassTest,
    testing::Values(
        PassCase{"empty_log", false, "", {}},
        // Taken over and applied again every second: the pass does not delete.
        PassCase{"lone_schematic",
                 false,
                 Line(1, kSchematic),
                 {true, true, kSchematic, {}, false, {}, false},
                 false},
        PassCase{"latest_schematic_wins",
                 false,
                 Line(1, kSchematic) + Line(2, "C:\\b.sch"),
                 {true, true, "C:\\b.sch", {}, false, {}, false},
                 false},
        PassCase{"board_by_3_is_unchecked",
                 true,
                 Line(3, kBoard),
                 {true, true, {}, kBoard, false, {}, false},
                 false},
        PassCase{"board_by_4_keeps_checks",
                 true,
                 Line(4, kBoard),
                 {true, true, {}, kBoard, false, {}, false},
                 true},
        PassCase{"bae_lower_case_ignored",
                 true,
                 Line(3, "C:\\Designs\\amp.bae"),
                 {false, false, {}, {}, false, {}, false},
                 true},
        PassCase{"bae_in_extension_upper_case_ignored",
                 true,
                 Line(3, "C:\\Designs\\amp.XBAEX"),
                 {false, false, {}, {}, false, {}, false},
                 true},
        PassCase{"bae_only_in_folder_counts",
                 true,
                 Line(3, "C:\\bae.old\\amp.ddf"),
                 {true, true, {}, "C:\\bae.old\\amp.ddf", false, {}, false},
                 false},
        PassCase{"bae_by_4_counts",
                 false,
                 Line(4, "C:\\amp.bae"),
                 {true, true, {}, "C:\\amp.bae", false, {}, false},
                 false},
        PassCase{"editor_on_schematic",
                 false,
                 Line(1, kSchematic) + Line(5),
                 {true, true, kSchematic, {}, true, {}, true},
                 false},
        PassCase{"editor_alone", false, Line(5), {false, true, {}, {}, true, {}, true}, false},
        PassCase{"trimmed_fields",
                 false,
                 "  a ,  b ,  1  , c ,  " + kSchematic + "  \r\n",
                 {true, true, kSchematic, {}, false, {}, false},
                 false},
        PassCase{
            "four_and_six_fields", false, "a,b,1,C:\\amp.sch\r\na,b,5,c,C:\\amp,v2.sch\r\n", {}},
        PassCase{"quoted_path_ignored", false, "a,b,5,c,C:\\amp.sch\" /x\r\n", {}},
        PassCase{"last_line_without_line_end",
                 false,
                 "a,b,1,c," + kSchematic,
                 {true, true, kSchematic, {}, false, {}, false},
                 false},
        PassCase{"lf_line_ends",
                 false,
                 "a,b,1,c,A\na,b,4,c,B\n",
                 {true, true, "A", "B", false, {}, false},
                 false},
        PassCase{"ctrl_z_ends_the_text",
                 false,
                 Line(1, "A") + "\x1a" + Line(12),
                 {true, true, "A", {}, false, {}, false},
                 false}));

INSTANTIATE_TEST_SUITE_P(
    Checks, DesignLogPassTest,
    testing::Values(
        PassCase{"check_while_not_passed",
                 false,
                 Line(12),
                 {false, true, {}, {}, false, kCheckErrorsWarning, true},
                 false},
        PassCase{
            "check_while_passed", true, Line(12), {false, true, {}, {}, false, {}, false}, true},
        // No check was reported in this pass.
        PassCase{"passed_then_unchecked_event",
                 false,
                 Line(13) + Line(6),
                 {false, true, {}, {}, false, kNotCheckedWarning, true},
                 true},
        PassCase{"check_passed_then_unchecked_event",
                 false,
                 Line(12) + Line(13) + Line(6),
                 {false, true, {}, {}, false, kCheckErrorsWarning, true},
                 true},
        PassCase{"later_warning_replaces_earlier",
                 false,
                 Line(12) + Line(8),
                 {false, true, {}, {}, false, kNotCheckedWarning, true},
                 false},
        PassCase{"warn_events",
                 true,
                 Line(15) + Line(17) + Line(18) + Line(19),
                 {false, true, {}, {}, false, kNotCheckedWarning, true},
                 true},
        PassCase{
            "not_passed_events", true, Line(7), {false, true, {}, {}, false, {}, false}, false},
        PassCase{"not_passed_21", true, Line(21), {false, true, {}, {}, false, {}, false}, false},
        PassCase{"not_passed_22", true, Line(22), {false, true, {}, {}, false, {}, false}, false},
        PassCase{"clear_only_events",
                 true,
                 Line(9) + Line(10) + Line(11) + Line(14) + Line(16),
                 {false, true, {}, {}, false, {}, false},
                 true},
        PassCase{"events_outside_table",
                 true,
                 Line(0) + Line(20) + Line(23) + Line(25) + Line(-1) + Line(2147483647),
                 {false, false, {}, {}, false, {}, false},
                 true},
        PassCase{"warning_with_editor",
                 false,
                 Line(1, kSchematic) + Line(5) + Line(6),
                 {true, true, kSchematic, {}, true, kNotCheckedWarning, true},
                 false}));

INSTANTIATE_TEST_SUITE_P(
    Resets, DesignLogPassTest,
    testing::Values(
        // The names keep the project modified, but nothing is taken over.
        PassCase{"reset_last",
                 true,
                 Line(1, kSchematic) + Line(3, kBoard) + Line(5) + Line(24),
                 {true, true, {}, {}, false, {}, true},
                 false},
        PassCase{"reset_hides_warning",
                 false,
                 Line(12) + Line(24) + Line(6),
                 {false, true, {}, {}, false, {}, true},
                 false},
        // A check after the reset takes it back; the reset forgot the board by 4.
        PassCase{"check_after_reset",
                 false,
                 Line(4, kBoard) + Line(24) + Line(12),
                 {true, true, {}, {}, false, kCheckErrorsWarning, true},
                 false},
        PassCase{"passed_after_reset_keeps_board_by_3",
                 false,
                 Line(3, kBoard) + Line(24) + Line(13),
                 {true, true, {}, kBoard, false, {}, false},
                 true},
        PassCase{"board_by_4_after_reset",
                 false,
                 Line(24) + Line(4, kOtherBoard) + Line(13),
                 {true, true, {}, kOtherBoard, false, {}, false},
                 true},
        // A reset forgets a reported check, so a later event warns again.
        PassCase{"reset_forgets_check",
                 true,
                 Line(12) + Line(24) + Line(13) + Line(6),
                 {false, true, {}, {}, false, kNotCheckedWarning, true},
                 true}));

// The first pass leaves the board passed and the schematic path in memory; later passes read the
// first and keep the second. The returned result covers only what the text of its own pass named.
TEST(DesignLogPassMemoryTest, PassedSurvivesPassesAndPathsStay) {
    DesignLogMemory memory;
    RunDesignLogPass(Line(1, kSchematic) + Line(13), memory, ExtensionOf);
    EXPECT_TRUE(memory.designPassed);
    EXPECT_EQ(memory.schematicFromLog, kSchematic);

    // A check in a later pass finds the board passed: no warning.
    DesignLogPass pass = RunDesignLogPass(Line(12) + Line(6), memory, ExtensionOf);
    EXPECT_EQ(pass.warning, std::nullopt);
    // With no editor start, warning or reset in this text, there is no reason to delete the log.
    EXPECT_FALSE(pass.deleteLog);
    EXPECT_FALSE(pass.schematicDesign.has_value()) << "not named in this pass";
    EXPECT_EQ(memory.schematicFromLog, kSchematic);

    // The same lone line gives the same result pass after pass.
    for (int i = 0; i < 3; ++i) {
        // The log stays after such a pass, so the next one meets the same line. It must report the
        // design again although the path is already in memory.
        pass = RunDesignLogPass(Line(2, "C:\\b.sch"), memory, ExtensionOf);
        EXPECT_EQ(pass.schematicDesign, "C:\\b.sch");
        EXPECT_TRUE(pass.modified);
        EXPECT_FALSE(pass.deleteLog);
    }
    // Naming a schematic by event 2 leaves the passed state alone, unlike a board named by event
    // 3.
    EXPECT_TRUE(memory.designPassed);
}

} // namespace
