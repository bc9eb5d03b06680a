#include "tools/current_folder.h"

#include <windows.h>

KeptCurrentFolder::KeptCurrentFolder() {
    char current[MAX_PATH + 1] = {};
    // When the buffer is too small the call returns the size needed, so a length above MAX_PATH
    // means nothing was stored.
    const DWORD length = GetCurrentDirectoryA(sizeof current, current);
    // A folder too long to remember cannot be restored.
    if (length == 0 || length > MAX_PATH)
        restored_ = true;
    else
        remembered_.assign(current, length);
}

bool KeptCurrentFolder::MoveTo(const std::string& folder) {
    return !folder.empty() && SetCurrentDirectoryA(folder.c_str()) != 0;
}

void KeptCurrentFolder::Restore() {
    if (restored_) return;
    restored_ = true;
    SetCurrentDirectoryA(remembered_.c_str());
}
