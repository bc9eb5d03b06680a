#pragma once
// Which paths the shell may hand to the system. A full path holds at most
// 259 characters (260 with its terminating NUL); a longer one is one that a
// buffer of that size cut, or one that the system cannot take, and a path
// with a control character (a CR or LF among them) names no file. Such a
// path is treated as missing, so that nothing is opened, deleted or started
// under a name that is not the one meant.

#include <cstddef>
#include <string>

inline constexpr size_t kMaxPathChars = 259;
// The file dialogs' file-name buffer holds this many characters with its NUL.
inline constexpr size_t kFileDialogNameBuffer = 256;

// path itself when the system can take it, else empty.
std::string UsablePath(const std::string& path);

// folder followed by name when the whole is a usable path, else empty.
std::string PathInFolder(const std::string& folder, const std::string& name);

// The starting folder and file name a file dialog can take. The folder is
// kept when it is usable with room for a file name after it (and its
// backslash), the name when it is usable and fits the dialog's file-name
// buffer; each is empty otherwise, so that the dialog opens without it.
struct FileDialogStart {
    std::string folder;
    std::string name;
};
FileDialogStart UsableDialogStart(const std::string& folder, const std::string& name = {});
