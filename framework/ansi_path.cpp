#include "framework/ansi_path.h"

#include <windows.h>

#include <optional>
#include <vector>

namespace {

// The text in the ANSI code page; nothing when a character has no place in it.
std::optional<std::string> LosslessAnsi(const std::wstring& text) {
    if (text.empty()) return std::string();
    const int length = static_cast<int>(text.size());
    // The UTF-8 code page holds everything and takes no default character.
    const bool utf8 = GetACP() == CP_UTF8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL lost = FALSE;
    const int bytes = WideCharToMultiByte(CP_ACP, flags, text.c_str(), length, nullptr, 0, nullptr,
                                          utf8 ? nullptr : &lost);
    if (bytes <= 0 || lost) return std::nullopt;
    std::string ansi(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, flags, text.c_str(), length, ansi.data(), bytes, nullptr, nullptr);
    return ansi;
}

std::wstring ShortForm(const std::wstring& path) {
    const DWORD needed = GetShortPathNameW(path.c_str(), nullptr, 0);
    if (needed == 0) return std::wstring();
    std::vector<wchar_t> buffer(needed);
    const DWORD length = GetShortPathNameW(path.c_str(), buffer.data(), needed);
    return length > 0 && length < needed ? std::wstring(buffer.data(), length) : std::wstring();
}

// The path in plain ANSI characters: as it stands, else its short form, else
// (for a file not made yet, which has no short form) its folder's ANSI form
// followed by its name.
std::optional<std::string> LosslessAnsiPath(const std::wstring& path) {
    if (auto ansi = LosslessAnsi(path)) return ansi;
    const std::wstring shortPath = ShortForm(path);
    if (!shortPath.empty())
        if (auto ansi = LosslessAnsi(shortPath)) return ansi;
    const size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos || slash == 0) return std::nullopt;
    const auto folder = LosslessAnsiPath(path.substr(0, slash));
    const auto name = LosslessAnsi(path.substr(slash + 1));
    if (!folder || !name) return std::nullopt;
    return *folder + "\\" + *name;
}

} // namespace

std::string AnsiPath(const std::wstring& path) {
    if (auto ansi = LosslessAnsiPath(path)) return *ansi;
    const int length = static_cast<int>(path.size());
    const int bytes =
        WideCharToMultiByte(CP_ACP, 0, path.c_str(), length, nullptr, 0, nullptr, nullptr);
    std::string nearest(static_cast<size_t>(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0)
        WideCharToMultiByte(CP_ACP, 0, path.c_str(), length, nearest.data(), bytes, nullptr,
                            nullptr);
    return nearest;
}

std::wstring WidePath(const std::string& path) {
    if (path.empty()) return std::wstring();
    const int length = static_cast<int>(path.size());
    const int chars = MultiByteToWideChar(CP_ACP, 0, path.c_str(), length, nullptr, 0);
    std::wstring wide(static_cast<size_t>(chars > 0 ? chars : 0), L'\0');
    if (chars > 0) MultiByteToWideChar(CP_ACP, 0, path.c_str(), length, wide.data(), chars);
    return wide;
}

std::string ProgramFilePath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length < buffer.size()) return AnsiPath(std::wstring(buffer.data(), length));
        buffer.resize(buffer.size() * 2);
    }
}

std::string CurrentFolderPath() {
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    if (needed == 0) return std::string();
    std::vector<wchar_t> buffer(needed);
    const DWORD length = GetCurrentDirectoryW(needed, buffer.data());
    return length > 0 && length < needed ? AnsiPath(std::wstring(buffer.data(), length))
                                         : std::string();
}
