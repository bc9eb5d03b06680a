// The real settings store on a real INI file: the suite's values are read
// into a buffer of fixed size, which decides how much of a long value stays.

#include "app/win32_settings_store.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <string>

#include "framework/win_app.h"

namespace {

TEST(Win32SettingsStoreTest, IniTextIsCutToTheCharactersAskedFor) {
    char base[MAX_PATH];
    GetTempPathA(MAX_PATH, base);
    const std::string file =
        std::string(base) + "store" + std::to_string(GetCurrentProcessId()) + ".ini";
    CWinApp app;
    const Win32SettingsStore store(app);
    struct Case {
        size_t length, kept;
    };
    for (const Case c : {Case{300, 259}, Case{260, 259}, Case{259, 259}, Case{258, 258}}) {
        SCOPED_TRACE(c.length);
        std::ofstream(file, std::ios::binary)
            << "[Network]\r\nUserName=" << std::string(c.length, 'u') << "\r\n";
        EXPECT_EQ(store.ReadIniText(file, "Network", "UserName", 259), std::string(c.kept, 'u'));
    }
    EXPECT_EQ(store.ReadIniText(file, "Network", "Missing", 259), "");
    DeleteFileA(file.c_str());
}

} // namespace
