#include "common/launch_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MessageCase {
    std::string commandLine;
    uint32_t errorCode;
    std::string expected;
};

class LaunchFailureMessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(LaunchFailureMessageTest, NamesTheCommandLineAndTheCode) {
    EXPECT_EQ(LaunchFailureMessage(GetParam().commandLine, GetParam().errorCode),
              GetParam().expected);
}

// The code prints as a signed 32-bit number: 0x80070005 is 2147942405, and less 4294967296 that is
// -2147024891. Percent signs in a command line come through as plain text.
INSTANTIATE_TEST_SUITE_P(
    Texts, LaunchFailureMessageTest,
    testing::Values(
        MessageCase{"", 2, "Failed to execute because the path was empty"},
        MessageCase{"C:\\Suite\\Qlwin32.exe", 2,
                    "Failed to execute : C:\\Suite\\Qlwin32.exe \nError code 2"},
        MessageCase{
            "Qlwin32.exe \"C:\\My Designs\\amp.tssch\"", 193,
            "Failed to execute : Qlwin32.exe \"C:\\My Designs\\amp.tssch\" \nError code 193"},
        MessageCase{"x %s %d", 0x80070005u,
                    "Failed to execute : x %s %d \nError code -2147024891"}));

// A program started with parameters: the parameters get a line of their own.
TEST(LaunchFailureWithParametersTest, ProgramParametersAndTheSystemsCode) {
    EXPECT_EQ(LaunchFailureMessage("C:\\SUITE\\SHAPEPAK.EXE", 2, "/n /b A.DDF B.L55"),
              "Failed to execute : C:\\SUITE\\SHAPEPAK.EXE \n\nParameters : /n /b A.DDF B.L55\n"
              "Error code 2");
    EXPECT_EQ(LaunchFailureMessage("x", 0x80070005u, "%s %d"),
              "Failed to execute : x \n\nParameters : %s %d\nError code -2147024891");
}

} // namespace
