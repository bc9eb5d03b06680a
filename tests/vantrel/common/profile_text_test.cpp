/*
 * Checks that ProfileText drops carriage returns and line feeds and keeps other characters, tabs
 * and double-byte ones included. A value without line breaks stays on one line of a profile file
 * and cannot begin a section or key of its own.
 */
#include "common/profile_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ProfileTextTest, EveryCarriageReturnAndLineFeedGoesTheRestStays) {
    struct Case {
        std::string value;
        std::string written;
    } cases[] = {{"", ""},
                 {"Ada", "Ada"},
                 {"a\rb", "ab"},
                 {"a\nb", "ab"},
                 {"a\r\nb", "ab"},
                 {"\r\n[Common]\r\nExecPath=C:\\Evil\\\r\n", "[Common]ExecPath=C:\\Evil\\"},
                 {"tab\tand = sign; kept", "tab\tand = sign; kept"},
                 {"\x95\x5C\x83\x5C", "\x95\x5C\x83\x5C"}};
    for (const auto& c : cases)
        EXPECT_EQ(ProfileText(c.value), c.written);
}

} // namespace
