#pragma once
// Base of the GUI tests: each test starts on a machine with the suite
// installed (stand-ins and a tip file in the suite folder), a Tessaron.ini
// that points at it, the suite's directory keys set and no settings of the
// shell yet. Tests change that before they start the shell.

#include "shell_process.h"
#include "suite_machine.h"

#include <gtest/gtest.h>

namespace rig {

inline constexpr char kThreeTips[] = "First tip\r\nSecond tip\r\nThird tip\r\n";

class ShellGuiTest : public testing::Test {
  protected:
    void SetUp() override { PrepareMachine(kThreeTips); }

    // Starts the shell and waits for its main window; fails the test if it
    // does not appear.
    HWND StartShell(ShellProcess& shell, const std::string& currentFolder = std::string()) {
        if (!shell.Start(currentFolder)) {
            ADD_FAILURE() << "Vantrel.exe could not be started from " << TestProgramFolder();
            return nullptr;
        }
        HWND window = shell.WaitForMainWindow();
        EXPECT_NE(window, nullptr) << "no main window";
        return window;
    }

    // Starts the shell, waits for the main window and closes it again.
    void RunShellOnce() {
        ShellProcess shell;
        ASSERT_NE(StartShell(shell), nullptr);
        ASSERT_TRUE(shell.CloseAndWait());
    }
};

} // namespace rig
