#include "framework/file_dialog.h"

namespace {

// The system allows 256 characters for the chosen file's full path.
constexpr size_t kFileNameBuffer = 256;

bool RunFileDialog(HWND owner, const FileDialogOptions& options, std::string& path, bool save) {
    std::string filter;
    for (const auto& [description, pattern] : options.filters) {
        filter += description;
        filter += '\0';
        filter += pattern;
        filter += '\0';
    }
    filter += '\0';
    char file[kFileNameBuffer] = {};
    if (options.initialName.size() < kFileNameBuffer) {
        options.initialName.copy(file, options.initialName.size());
    }

    OPENFILENAMEA request{};
    request.lStructSize = sizeof(request);
    request.hwndOwner = owner;
    request.lpstrFilter = options.filters.empty() ? nullptr : filter.c_str();
    request.nFilterIndex = 1;
    request.lpstrFile = file;
    request.nMaxFile = static_cast<DWORD>(kFileNameBuffer);
    request.lpstrInitialDir =
        options.initialFolder.empty() ? nullptr : options.initialFolder.c_str();
    request.lpstrTitle = options.title.empty() ? nullptr : options.title.c_str();
    request.lpstrDefExt =
        options.defaultExtension.empty() ? nullptr : options.defaultExtension.c_str();
    request.Flags = options.flags | OFN_EXPLORER;
    BOOL chosen = save ? GetSaveFileNameA(&request) : GetOpenFileNameA(&request);
    if (!chosen) return false;
    path = file;
    return true;
}

} // namespace

bool ShowOpenFileDialog(HWND owner, const FileDialogOptions& options, std::string& path) {
    return RunFileDialog(owner, options, path, false);
}

bool ShowSaveFileDialog(HWND owner, const FileDialogOptions& options, std::string& path) {
    return RunFileDialog(owner, options, path, true);
}
