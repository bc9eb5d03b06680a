#pragma once
// Paths for the ANSI functions the shell calls everywhere. A folder whose
// name the ANSI code page cannot hold (a Cyrillic user name, say) is reached
// through its short (8.3) form, which holds plain characters only.

#include <string>

// The path as it stands when the code page holds every character, else its
// short form (or, for a file not made yet, its folder's short form and its
// name) when that one fits; else the code page's nearest spelling, which
// opens nothing but names the file in a message.
std::string AnsiPath(const std::wstring& path);
// An ANSI text (a path, a dialog's title) for the wide functions.
std::wstring WidePath(const std::string& path);

// The full path of the running program, and the current folder (empty when
// unknown), in that form.
std::string ProgramFilePath();
std::string CurrentFolderPath();
