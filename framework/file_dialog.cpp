/*
 * Fills one OPENFILENAMEA for opening, multiple selection or saving and turns the outcome into a
 * FileDialogResult. The public functions differ in the kind they pass and in how they read the
 * fixed buffer they share with the request: the single-file ones take one path from it, the
 * multi-file one splits a list of NUL-ended strings. The output argument changes only after a
 * confirmed choice.
 */
#include "framework/file_dialog.h"

#include <cderr.h>

#include <array>

namespace {

// The system allows 256 characters for the chosen file's full path.
constexpr size_t kFileNameBuffer = 256;
using FileNames = std::array<char, kFileNameBuffer>;

enum class Kind { Open, OpenSeveral, Save };

FileDialogResult RunFileDialog(HWND owner, const FileDialogOptions& options, Kind kind,
                               FileNames& file) {
    // The request keeps bare pointers into this string, the options and file, so all of them must
    // live until the dialog call returns.
    std::string filter;
    for (const auto& [description, pattern] : options.filters) {
        filter += description;
        filter += '\0';
        filter += pattern;
        filter += '\0';
    }
    // An extra NUL ends the list: the pair "Text", "*.txt" becomes Text\0*.txt\0\0.
    filter += '\0';
    file.fill('\0');
    // The strict comparison leaves room for the terminating NUL: 255 characters fit, 256 do not.
    if (options.initialName.size() < file.size())
        options.initialName.copy(file.data(), options.initialName.size());

    OPENFILENAMEA request{};
    request.lStructSize = sizeof(request);
    request.hwndOwner = owner;
    request.lpstrFilter = options.filters.empty() ? nullptr : filter.c_str();
    request.nFilterIndex = 1;
    request.lpstrFile = file.data();
    request.nMaxFile = static_cast<DWORD>(file.size());
    request.lpstrInitialDir =
        options.initialFolder.empty() ? nullptr : options.initialFolder.c_str();
    request.lpstrTitle = options.title.empty() ? nullptr : options.title.c_str();
    request.lpstrDefExt =
        options.defaultExtension.empty() ? nullptr : options.defaultExtension.c_str();
    request.Flags = options.flags | OFN_EXPLORER;
    if (kind == Kind::OpenSeveral) request.Flags |= OFN_ALLOWMULTISELECT;
    const BOOL chosen =
        kind == Kind::Save ? GetSaveFileNameA(&request) : GetOpenFileNameA(&request);
    if (chosen) return FileDialogResult::Chosen;
    // A plain cancel gives an extended error of zero and so ends up as Cancelled.
    return CommDlgExtendedError() == FNERR_BUFFERTOOSMALL ? FileDialogResult::TooManyFiles
                                                          : FileDialogResult::Cancelled;
}

bool RunForOne(HWND owner, const FileDialogOptions& options, Kind kind, std::string& path) {
    FileNames file;
    if (RunFileDialog(owner, options, kind, file) != FileDialogResult::Chosen) return false;
    path = file.data();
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
    FileNames file;
    const FileDialogResult result = RunFileDialog(owner, options, Kind::OpenSeveral, file);
    if (result != FileDialogResult::Chosen) return result;
    // One file: its full path. Several: the folder, then each name, every
    // one ended by a NUL and the whole by another.
    paths.clear();
    const std::string first = file.data();
    // C:\dir followed by a.txt puts the first name at offset 7, behind the six characters and
    // their NUL; for a single file that place holds another NUL.
    size_t at = first.size() + 1;
    if (at >= file.size() || file[at] == '\0') {
        paths.push_back(first);
        return result;
    }
    const std::string folder = first.back() == '\\' ? first : first + '\\';
    while (at < file.size() && file[at] != '\0') {
        const std::string name = file.data() + at;
        paths.push_back(folder + name);
        at += name.size() + 1;
    }
    return result;
}
