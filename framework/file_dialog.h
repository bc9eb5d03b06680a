#pragma once
// The system's open and save file dialogs.

#include <windows.h>

#include <commdlg.h>

#include <string>
#include <utility>
#include <vector>

struct FileDialogOptions {
    std::string title;
    std::string initialFolder;
    // The file name the dialog starts with; left out when the buffer below
    // cannot hold it, since the dialog would then not open at all.
    std::string initialName;
    // Pairs of description and pattern, e.g. {"All Files (*.*)", "*.*"}.
    std::vector<std::pair<std::string, std::string>> filters;
    std::string defaultExtension;
    DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
};

// Both give true and the chosen full path when the user confirms a file. The
// file-name buffer holds 256 characters.
bool ShowOpenFileDialog(HWND owner, const FileDialogOptions& options, std::string& path);
bool ShowSaveFileDialog(HWND owner, const FileDialogOptions& options, std::string& path);

enum class FileDialogResult { Chosen, Cancelled, TooManyFiles };

// An open dialog in which several files may be selected, with the same
// buffer: their full paths in the dialog's order. TooManyFiles when the
// selection does not fit the buffer.
FileDialogResult ShowOpenFilesDialog(HWND owner, const FileDialogOptions& options,
                                     std::vector<std::string>& paths);
