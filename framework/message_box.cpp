/*
 * Wraps MessageBoxA, taking a missing owner and the caption from the running application.
 */
#include "framework/message_box.h"

#include "framework/dialog.h"
#include "framework/win_app.h"

namespace {

// Works without an application object too: the caption is then empty and a null owner stays null.
// The result is the identifier of the pressed button.
int Show(const std::string& text, HWND owner, UINT type) {
    CWinApp* app = CurrentApp();
    if (owner == nullptr && app && app->mainWindow) owner = app->mainWindow->hwnd();
    const std::string caption = app ? app->ProgramName() : std::string();
    return MessageBoxA(owner, text.c_str(), caption.c_str(), type);
}

} // namespace

void ShowMessage(const std::string& text, HWND owner) {
    Show(text, owner, MB_OK | MB_ICONEXCLAMATION);
}

int AskYesNo(const std::string& text, HWND owner) {
    return Show(text, owner, MB_YESNO | MB_ICONQUESTION);
}

int AskYesNoCancel(const std::string& text, HWND owner) {
    return Show(text, owner, MB_YESNOCANCEL | MB_ICONQUESTION);
}
