/*
 * Finds windows by letting the system enumerate them into a list, then filters that list by owner,
 * visibility, class or title. Reading and setting text sends messages with a time limit, clicks
 * and commands are posted without waiting, and keys and pointer moves go in as real input. A test
 * typically collects the windows of a process, picks a dialog from them and then works on its
 * controls by id.
 */
#include "window_probe.h"

#include "wait_until.h"

#include <commctrl.h>

namespace rig {

namespace {

// A window that hangs must not hang the probe.
constexpr UINT kMessageTimeoutMs = 5000;

BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

struct ControlSearch {
    int id;
    HWND found;
};

// Returning FALSE ends the enumeration at the first match, so with duplicate ids the one met first
// wins. TRUE moves on to the next descendant.
BOOL CALLBACK MatchControl(HWND window, LPARAM search) {
    auto* wanted = reinterpret_cast<ControlSearch*>(search);
    if (GetDlgCtrlID(window) != wanted->id) return TRUE;
    wanted->found = window;
    return FALSE;
}

} // namespace

std::string WindowText(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs,
                             &length))
        return std::string();
    // The extra byte is for the terminator: for "abc" the length is 3, the buffer 4 and the copied
    // count 3, so the resize below drops the zero again.
    std::string text(length + 1, '\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]),
                             SMTO_ABORTIFHUNG, kMessageTimeoutMs, &copied))
        return std::string();
    text.resize(copied);
    return text;
}

std::string ClassNameOf(HWND window) {
    // Zeroed first, so a window that is already gone gives an empty name.
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::vector<HWND> TopLevelWindowsOfProcess(DWORD processId) {
    std::vector<HWND> all;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&all));
    std::vector<HWND> own;
    for (HWND window : all) {
        // A window destroyed since the enumeration leaves this 0 and so is not taken for one of
        // the process's own.
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == processId) own.push_back(window);
    }
    return own;
}

std::vector<HWND> TopLevelWindowsOfThread(DWORD threadId) {
    std::vector<HWND> windows;
    EnumThreadWindows(threadId, CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND FindVisibleDialog(const std::vector<HWND>& windows,
                       const std::function<bool(const std::string&)>& title) {
    for (HWND window : windows) {
        // The cheap checks come first, so that only visible dialogs are sent messages for their
        // text.
        if (IsWindowVisible(window) && ClassNameOf(window) == "#32770" && title(WindowText(window)))
            return window;
    }
    return nullptr;
}

HWND FindControl(HWND top, int id) {
    ControlSearch search{id, nullptr};
    EnumChildWindows(top, MatchControl, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool IsMessageBox(HWND window) {
    return ClassNameOf(window) == "#32770" && GetDlgItem(window, 0xFFFF) != nullptr;
}

std::string MessageBoxText(HWND box) {
    return ControlText(box, 0xFFFF);
}

std::string ControlText(HWND dialog, int id) {
    const HWND control = GetDlgItem(dialog, id);
    return control ? WindowText(control) : std::string();
}

void SetControlText(HWND dialog, int id, const std::string& text) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(GetDlgItem(dialog, id), WM_SETTEXT, 0,
                        reinterpret_cast<LPARAM>(text.c_str()), SMTO_ABORTIFHUNG, kMessageTimeoutMs,
                        &result);
}

void ClickButton(HWND dialog, int id) {
    PostMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

void PostCommand(HWND window, int id) {
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

bool MakeForeground(HWND window) {
    SetForegroundWindow(window);
    // The request may be refused or take effect late, so the outcome is polled for up to three
    // seconds instead of trusting the call's result.
    return WaitUntil([&] { return GetForegroundWindow() == window; },
                     std::chrono::milliseconds(3000));
}

void PressKeys(std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    for (WORD key : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        inputs.push_back(input);
    }
    // Walks back from the end, so Ctrl+Tab becomes Ctrl down, Tab down, Tab up, Ctrl up. One
    // SendInput call keeps other input from falling in between.
    for (auto key = keys.end(); key != keys.begin();) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = *--key;
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void MovePointerOver(HWND window) {
    RECT area{};
    GetWindowRect(window, &area);
    const int x = (area.left + area.right) / 2;
    const int y = (area.top + area.bottom) / 2;
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute moves use a 0 to 65535 scale across the primary screen. At a width of 1920, x =
    // 1919 gives 65535 and x = 960 gives 32785.
    input.mi.dx = MulDiv(x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
}

std::string VisibleToolTipText(DWORD processId) {
    for (HWND window : TopLevelWindowsOfProcess(processId)) {
        if (IsWindowVisible(window) && ClassNameOf(window) == TOOLTIPS_CLASSA)
            return WindowText(window);
    }
    return std::string();
}

} // namespace rig
