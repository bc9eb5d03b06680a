#include "framework/file_dialog.h"

#include <cderr.h>

#include <algorithm>
#include <array>

#include "framework/ansi_path.h"

namespace {

// The system allows 256 characters for the chosen file's full path, and the
// shell as many for a selection of several files. The wide dialog keeps a
// selection that does not fit open without a word, so it gets room for far
// more and the limit is applied to what it returns.
constexpr size_t kFileNameBuffer = 256;
constexpr size_t kDialogBuffer = 32768;
using FileNames = std::array<wchar_t, kDialogBuffer>;

// The dialog's result in its pieces: one full path, or a folder and the
// names chosen in it, each ended by a NUL and the whole by another.
std::vector<std::wstring> ResultPieces(const FileNames& file) {
    std::vector<std::wstring> pieces;
    size_t at = 0;
    do {
        const auto end = std::find(file.begin() + at, file.end(), L'\0');
        pieces.emplace_back(file.begin() + at, end);
        at = static_cast<size_t>(end - file.begin()) + 1;
    } while (at < file.size() && file[at] != L'\0');
    return pieces;
}

// Characters of the dialog's result with its NULs.
size_t ResultLength(const std::vector<std::wstring>& pieces) {
    size_t length = pieces.size() > 1 ? 1 : 0;
    for (const std::wstring& piece : pieces)
        length += piece.size() + 1;
    return length;
}

enum class Kind { Open, OpenSeveral, Save };

// The wide dialog, so that a file in a folder that the ANSI code page cannot
// hold comes back in a form the ANSI functions open (AnsiPath). When a file
// is chosen, `pieces` holds the result (ResultPieces).
FileDialogResult RunFileDialog(HWND owner, const FileDialogOptions& options, Kind kind,
                               std::vector<std::wstring>& pieces) {
    std::wstring filter;
    for (const auto& [description, pattern] : options.filters) {
        filter += WidePath(description);
        filter += L'\0';
        filter += WidePath(pattern);
        filter += L'\0';
    }
    filter += L'\0';
    FileNames file;
    file.fill(L'\0');
    const std::wstring initialName = WidePath(options.initialName);
    if (initialName.size() < kFileNameBuffer) initialName.copy(file.data(), initialName.size());
    const std::wstring initialFolder = WidePath(options.initialFolder);
    const std::wstring title = WidePath(options.title);
    const std::wstring defaultExtension = WidePath(options.defaultExtension);

    OPENFILENAMEW request{};
    request.lStructSize = sizeof(request);
    request.hwndOwner = owner;
    request.lpstrFilter = options.filters.empty() ? nullptr : filter.c_str();
    request.nFilterIndex = 1;
    request.lpstrFile = file.data();
    request.nMaxFile = static_cast<DWORD>(file.size());
    request.lpstrInitialDir = initialFolder.empty() ? nullptr : initialFolder.c_str();
    request.lpstrTitle = title.empty() ? nullptr : title.c_str();
    request.lpstrDefExt = defaultExtension.empty() ? nullptr : defaultExtension.c_str();
    request.Flags = options.flags | OFN_EXPLORER;
    if (kind == Kind::OpenSeveral) request.Flags |= OFN_ALLOWMULTISELECT;
    const BOOL chosen =
        kind == Kind::Save ? GetSaveFileNameW(&request) : GetOpenFileNameW(&request);
    if (chosen) {
        pieces = ResultPieces(file);
        return ResultLength(pieces) <= kFileNameBuffer ? FileDialogResult::Chosen
                                                       : FileDialogResult::TooManyFiles;
    }
    return CommDlgExtendedError() == FNERR_BUFFERTOOSMALL ? FileDialogResult::TooManyFiles
                                                          : FileDialogResult::Cancelled;
}

bool RunForOne(HWND owner, const FileDialogOptions& options, Kind kind, std::string& path) {
    std::vector<std::wstring> pieces;
    if (RunFileDialog(owner, options, kind, pieces) != FileDialogResult::Chosen) return false;
    path = AnsiPath(pieces.front());
    return true;
}

} // namespace

bool ShowOpenFileDialog(HWND owner, const FileDialogOptions& options, std::string& path) {
    return RunForOne(owner, options, Kind::Open, path);
}

bool ShowSaveFileDialog(HWND owner, const FileDialogOptions& options, std::string& path) {
    return RunForOne(owner, options, Kind::Save, path);
}

FileDialogResult ShowOpenFilesDialog(HWND owner, const FileDialogOptions& options,
                                     std::vector<std::string>& paths) {
    std::vector<std::wstring> pieces;
    const FileDialogResult result = RunFileDialog(owner, options, Kind::OpenSeveral, pieces);
    if (result != FileDialogResult::Chosen) return result;
    paths.clear();
    if (pieces.size() == 1) {
        paths.push_back(AnsiPath(pieces.front()));
        return result;
    }
    const std::wstring& first = pieces.front();
    const std::wstring folder = first.back() == L'\\' ? first : first + L'\\';
    for (size_t i = 1; i < pieces.size(); ++i)
        paths.push_back(AnsiPath(folder + pieces[i]));
    return result;
}
