#include "framework/tool_tips.h"

#include <commctrl.h>

CToolTips::~CToolTips() {
    if (tips_ != nullptr && IsWindow(tips_)) DestroyWindow(tips_);
}

bool CToolTips::Create(HWND dialog) {
    tips_ = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
    if (tips_ == nullptr) return false;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        TTTOOLINFOA tool{};
        tool.cbSize = sizeof(tool);
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = dialog;
        tool.uId = reinterpret_cast<UINT_PTR>(child);
        tool.lpszText = LPSTR_TEXTCALLBACKA;
        SendMessageA(tips_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
    SendMessageA(tips_, TTM_ACTIVATE, TRUE, 0);
    return true;
}

namespace {

// Not every control has a string of its own (the tab control has none); those
// must show no tip, so the id goes to the tooltip only when its string exists.
bool HasString(HINSTANCE instance, int id) {
    const wchar_t* text = nullptr;
    // A zero buffer size gives the length of the resource itself.
    return LoadStringW(instance, static_cast<UINT>(id), reinterpret_cast<LPWSTR>(&text), 0) > 0;
}

// The request of an ANSI or a wide tooltip window; only the layouts differ.
// Without an answer the text is empty, so that no tip shows.
template <typename Info> void AnswerFromStringResource(Info& info) {
    info.szText[0] = 0;
    info.lpszText = info.szText;
    if ((info.uFlags & TTF_IDISHWND) == 0) return;
    const int id = GetDlgCtrlID(reinterpret_cast<HWND>(info.hdr.idFrom));
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (id <= 0 || !HasString(instance, id)) return;
    // With a module handle the tooltip loads the string resource itself.
    info.hinst = instance;
    info.lpszText = reinterpret_cast<decltype(info.lpszText)>(static_cast<ULONG_PTR>(id));
}

} // namespace

bool CToolTips::AnswerTextRequest(NMHDR& header) {
    if (header.code == TTN_GETDISPINFOA)
        AnswerFromStringResource(reinterpret_cast<NMTTDISPINFOA&>(header));
    else if (header.code == TTN_GETDISPINFOW)
        AnswerFromStringResource(reinterpret_cast<NMTTDISPINFOW&>(header));
    else
        return false;
    return true;
}
