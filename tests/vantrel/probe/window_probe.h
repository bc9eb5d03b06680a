#pragma once
// Looking at and driving the windows of another process (or thread): only
// what crosses process boundaries is used (window messages without
// pointers, WM_GETTEXT, BM_CLICK, posted commands, real input).

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace rig {

// Text of a window or control, read through WM_GETTEXT (GetWindowText does
// not read controls of another process); empty when the window is gone.
std::string WindowText(HWND window);
std::string ClassNameOf(HWND window);

// Top-level windows belonging to a process or to a thread, visible or not.
std::vector<HWND> TopLevelWindowsOfProcess(DWORD processId);
std::vector<HWND> TopLevelWindowsOfThread(DWORD threadId);

// The first of `windows` that is a visible dialog (class "#32770") whose
// title satisfies `title`; nullptr if none.
HWND FindVisibleDialog(const std::vector<HWND>& windows,
                       const std::function<bool(const std::string&)>& title);

// A control anywhere below `top` (a page is a child of the tab control).
HWND FindControl(HWND top, int id);

// A message box is a dialog with the system's static control 0xFFFF, which
// shows its text.
bool IsMessageBox(HWND window);
std::string MessageBoxText(HWND box);

std::string ControlText(HWND dialog, int id);
void SetControlText(HWND dialog, int id, const std::string& text);
// Presses a push button the way a click does; the press is posted, so a
// modal loop that the click starts does not block the caller.
void ClickButton(HWND dialog, int id);
void PostCommand(HWND window, int id);

// Brings `window` to the front with the keyboard focus; true when it is the
// foreground window afterwards.
bool MakeForeground(HWND window);
// Real key input: presses `keys` in order and lets them go in reverse order,
// so {VK_CONTROL, VK_TAB} is Ctrl+Tab. Goes to the foreground window.
void PressKeys(std::initializer_list<WORD> keys);
// Real mouse input: moves the pointer to the centre of `window`.
void MovePointerOver(HWND window);
// The text of a visible tooltip of the process, or empty when none shows.
std::string VisibleToolTipText(DWORD processId);

} // namespace rig
