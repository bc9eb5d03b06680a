#include "designmgr/design_log_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

constexpr int32_t kMaxEvent = std::numeric_limits<int32_t>::max();
constexpr int32_t kMinEvent = std::numeric_limits<int32_t>::min();

struct LineCase {
    std::string line;
    bool accepted;
    int32_t event;
    std::string path;
};

std::ostream& operator<<(std::ostream& out, const LineCase& c) {
    return out << testing::PrintToString(c.line);
}

class DesignLogLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(DesignLogLineTest, TakesEventAndPath) {
    const LineCase& c = GetParam();
    const auto parsed = ParseDesignLogLine(c.line);
    ASSERT_EQ(parsed.has_value(), c.accepted);
    if (!parsed) return;
    EXPECT_EQ(parsed->event, c.event);
    EXPECT_EQ(parsed->path, c.path);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DesignLogLineTest,
    testing::Values(LineCase{"Quillon,1.0,1,amp,C:\\Designs\\amp.tssch", true, 1,
                             "C:\\Designs\\amp.tssch"},
                    // Every field is trimmed; a CR of a CR LF line end goes with the path's.
                    LineCase{"  Plexor , 5.5 ,  12  ,\t x ,  C:\\My Designs\\amp.ddf \r", true, 12,
                             "C:\\My Designs\\amp.ddf"},
                    LineCase{",,,,", true, 0, ""},
                    // Not exactly five fields: a comma in the path makes six.
                    LineCase{"", false, 0, ""}, LineCase{"a,b,1,C:\\amp.sch", false, 0, ""},
                    LineCase{"a,b,1,d,C:\\amp,v2.sch", false, 0, ""},
                    LineCase{"a,b,1,d,C:\\amp.sch,", false, 0, ""},
                    LineCase{"no commas at all", false, 0, ""}));

INSTANTIATE_TEST_SUITE_P(
    EventCodes, DesignLogLineTest,
    testing::Values(LineCase{"a,b,+7,d,p", true, 7, "p"}, LineCase{"a,b,-3,d,p", true, -3, "p"},
                    LineCase{"a,b,12abc,d,p", true, 12, "p"}, LineCase{"a,b,1 2,d,p", true, 1, "p"},
                    LineCase{"a,b,abc,d,p", true, 0, "p"}, LineCase{"a,b,,d,p", true, 0, "p"},
                    LineCase{"a,b,+,d,p", true, 0, "p"}, LineCase{"a,b,- 5,d,p", true, 0, "p"},
                    LineCase{"a,b,0012,d,p", true, 12, "p"},
                    // Numbers beyond 32 bits stay outside every event code.
                    LineCase{"a,b,2147483647,d,p", true, kMaxEvent, "p"},
                    LineCase{"a,b,2147483648,d,p", true, kMaxEvent, "p"},
                    LineCase{"a,b,4294967297,d,p", true, kMaxEvent, "p"},
                    LineCase{"a,b,-2147483648,d,p", true, kMinEvent, "p"},
                    LineCase{"a,b,-99999999999999999999999,d,p", true, kMinEvent, "p"}));

// A path that could not name a Windows file, and could add arguments to the
// board editor's command line, makes the line count as malformed.
INSTANTIATE_TEST_SUITE_P(
    UnsafePaths, DesignLogLineTest,
    testing::Values(LineCase{"a,b,5,d,C:\\amp\" /evil", false, 0, ""},
                    LineCase{"a,b,1,d,\"C:\\amp.sch\"", false, 0, ""},
                    LineCase{"a,b,1,d,C:\\a\tb.sch", false, 0, ""},
                    LineCase{std::string("a,b,1,d,C:\\a\0b.sch", 18), false, 0, ""},
                    LineCase{"a,b,1,d,C:\\a\x1b.sch", false, 0, ""},
                    LineCase{"a,b,1,d,C:\\a\x7f.sch", false, 0, ""},
                    // 260 characters are too many for a Windows path, 259 are not.
                    LineCase{"a,b,1,d,C:\\" + std::string(253, 'a') + ".sch", false, 0, ""},
                    LineCase{"a,b,1,d,C:\\" + std::string(1000000, 'a'), false, 0, ""},
                    LineCase{"a,b,1,d,C:\\" + std::string(252, 'a') + ".sch  ", true, 1,
                             "C:\\" + std::string(252, 'a') + ".sch"},
                    // Quotes in the other fields do no harm.
                    LineCase{"\"a\",b,1,\"d\",C:\\amp.sch", true, 1, "C:\\amp.sch"},
                    // Bytes of double-byte and accented characters are path characters.
                    LineCase{"a,b,1,d,C:\\\x83\x5c\\\xe9t\xe9.sch", true, 1,
                             "C:\\\x83\x5c\\\xe9t\xe9.sch"}));

} // namespace
