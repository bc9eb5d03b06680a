/*
 * Reads a window's text whole, and carries text or a tick state between control and variable in
 * the direction fixed by take_; a missing control leaves the variable untouched.
 */
#include "framework/data_exchange.h"

#include <vector>

std::string WindowText(HWND window) {
    int length = GetWindowTextLengthA(window);
    if (length <= 0) return std::string();
    std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
    // The length may be reported too large, so the count actually copied sizes the string.
    int copied = GetWindowTextA(window, buffer.data(), length + 1);
    return std::string(buffer.data(), copied > 0 ? static_cast<size_t>(copied) : 0);
}

void DataExchange::Text(int id, std::string& value) {
    HWND control = GetDlgItem(dialog_, id);
    if (control == nullptr) return;
    // Equal text is not set again, which spares an edit control its caret position and a change
    // notification.
    if (take_)
        value = WindowText(control);
    else if (WindowText(control) != value)
        SetWindowTextA(control, value.c_str());
}

void DataExchange::Check(int id, int& value) {
    if (GetDlgItem(dialog_, id) == nullptr) return;
    if (take_)
        value = static_cast<int>(IsDlgButtonChecked(dialog_, id));
    else
        CheckDlgButton(dialog_, id, static_cast<UINT>(value));
}
